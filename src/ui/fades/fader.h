#pragma once
#include <functional>
#include <optional>

#include "runtime/canvas/canvas.h"
#include "runtime/canvas/canvas_group.h"
#include "runtime/component.h"
#include "runtime/tween/tween_manager.h"
#include "view/level_fader.h"

namespace Kora {

// The full-screen dip of the game scene between two levels, on the overlay canvas's object (with its
// group). Idle, the overlay's canvas is disabled and transparent, so it neither draws nor catches the
// pointer; FadeIn covers the screen, FadeOut uncovers it and disables the canvas again.
class Fader : public Runtime::Component, public Chess::Game::LevelFader {
 public:
  explicit Fader(Runtime::TweenManager& tweens) : tweens_(tweens) {}

  static Fader* Instance;

  std::optional<Runtime::TweenHandle> InTween;
  std::optional<Runtime::TweenHandle> OutTween;
  Runtime::Ui::CanvasGroup* group = nullptr;
  Runtime::Ui::Canvas* canvas = nullptr;
  float fadeDuration = 0.4f;

  // Ignored, callback and all, while a fade-in plays.
  void FadeIn(std::function<void()> onComplete);
  // Ignored, callback and all, while idle or while a fade-out plays.
  void FadeOut(std::function<void()> onComplete);
  void FadeInThenOut() override;

  void Start() override;
  void OnDestroy() override;

 private:
  Runtime::TweenManager& tweens_;
};

}  // namespace Kora

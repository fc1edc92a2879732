#pragma once
#include <string>

#include "runtime/canvas/canvas_group.h"
#include "runtime/canvas/rect_transform.h"
#include "runtime/component.h"
#include "runtime/tween/ease.h"
#include "runtime/tween/tween_manager.h"

namespace Kora {

enum class AnimType { slide = 0, fade = 1 };

// How a screen comes and goes: authored per screen id.
struct ScreenMotion {
  bool showBackButton = true;
  float animationInSec = 0.3f;
  Runtime::Ease animationInEase = Runtime::Ease::OutQuad;
  float animationOutSec = 0.3f;
  Runtime::Ease animationOutEase = Runtime::Ease::InQuad;
  AnimType animType = AnimType::slide;
};

// A full-screen panel of the UI canvas, shown by its id through the ScreenManager. Shown, it sits at
// anchored x 0 at full opacity and takes input; hidden, it waits off to the left (left by going back,
// or parked) or to the right (left by a forward switch), transparent and deaf to the pointer.
//
// A screen stops taking input the moment its hide starts, not when the hide ends: a second tap on a
// screen that is already leaving must not act twice (start a second level, open a second screen).
class Screen : public Runtime::Component, public ScreenMotion {
 public:
  explicit Screen(Runtime::TweenManager& tweens) : tweens_(tweens) {}

  std::string screenId = "main";
  Runtime::Ui::RectTransform* rectTransform = nullptr;
  Runtime::Ui::CanvasGroup* group = nullptr;
  // x: how far off the screen a hidden screen waits (twice the canvas width and a margin).
  Runtime::Vec2 screenSize;

  // Override and call the base first.
  void Awake() override { Initialize(); }
  // Finds the rectangle and the group (adding a group when the object has none) and measures the canvas.
  virtual void Initialize();
  // Override and call the base: its tweens must not outlive it.
  void OnDestroy() override;
  virtual void show(bool immediate);
  virtual void hide(bool back, bool immediate);
  // After the show or hide transition has started; empty here.
  virtual void OnShowing() {}
  virtual void OnHiding() {}

  // Opacity 1 or 0; takes input and blocks the pointer exactly when state is true.
  void setActive(bool state);
  // Its show or hide transition is still running.
  bool IsMoving() const;

 protected:
  Runtime::TweenManager& Tweens() const { return tweens_; }

 private:
  void SetAnchoredX(float x);
  void StopTweens();

  Runtime::TweenManager& tweens_;
};

}  // namespace Kora

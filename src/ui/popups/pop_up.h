#pragma once
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "runtime/canvas/canvas_group.h"
#include "runtime/canvas/rect_transform.h"
#include "runtime/component.h"
#include "runtime/tween/ease.h"
#include "runtime/tween/tween_manager.h"

namespace Kora {

enum class PopUpAnimType { zoom = 0, fade = 1 };

using PopUpData = std::vector<std::any>;
// How a pop-up comes and goes: authored per pop-up id.
struct PopUpMotion {
  float animationInSec = 0.25f;
  Runtime::Ease animationInEase = Runtime::Ease::OutBack;
  float animationOutSec = 0.2f;
  Runtime::Ease animationOutEase = Runtime::Ease::InQuad;
  PopUpAnimType animType = PopUpAnimType::zoom;
  // The background's opacity while shown.
  float dimOpacity = 0.7f;
};

// (isCancelled, data)
using PopUpClose = std::function<void(bool, const PopUpData&)>;

// A dialog panel over the current screen, optionally over a dimming background, that zooms (from the
// 0.3 scale hiding leaves it at) or fades in and out. It takes input once its show has completed and
// stops the moment its hide starts: a second tap on a closing panel must not act twice.
// The close callback given with a show runs once, at the first hide after that show.
class PopUp : public Runtime::Component, public PopUpMotion {
 public:
  explicit PopUp(Runtime::TweenManager& tweens) : tweens_(tweens) {}

  std::string popUpId = "game_complete";
  Runtime::Ui::CanvasGroup* blackBgPanel = nullptr;
  PopUpClose OnClose;
  Runtime::Ui::RectTransform* rectTransform = nullptr;
  Runtime::Ui::CanvasGroup* group = nullptr;

  // Finds the rectangle; adds a group when the object has none.
  void Awake() override;
  // Finds the rectangle and the group.
  virtual void Initialize();
  virtual void OnShow(const PopUpData& /*data*/) {}
  virtual void OnHide(bool /*isCancelled*/, const PopUpData& /*data*/) {}

  void show();
  void show(const PopUpData& data, PopUpClose closeCallBack);
  void hide(bool isCancelled);
  void hide(bool isCancelled, const PopUpData& data);
  void HideImmediatly();
  void setActivate(bool state);

  void OnDestroy() override;

 protected:
  Runtime::TweenManager& Tweens() const { return tweens_; }

 private:
  void ShowTransition();
  void HideTransition();
  void StopTweens();

  Runtime::TweenManager& tweens_;
};

}  // namespace Kora

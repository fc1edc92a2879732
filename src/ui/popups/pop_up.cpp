/*
 * Shows and hides a dialog by animating its group's opacity, its scale when it zooms, and the
 * optional background. Every show stores or clears the close callback, starts the transition and
 * then calls OnShow; every hide runs the callback, starts the transition and then calls OnHide.
 * Both hooks therefore run when the movement begins, not when it ends. setActivate puts the groups
 * in their final state once a transition completes.
 */
#include "ui/popups/pop_up.h"

#include <utility>

#include "runtime/scene_object.h"
#include "ui/screens/group_switch.h"

namespace Kora {
namespace {

constexpr float kHiddenScale = 0.3f;

}  // namespace

void PopUp::Awake() {
  rectTransform = Object().GetComponent<Runtime::Ui::RectTransform>();
  group = Object().GetComponent<Runtime::Ui::CanvasGroup>();
  if (!group) group = &Object().AddComponent<Runtime::Ui::CanvasGroup>();
}

void PopUp::Initialize() {
  rectTransform = Object().GetComponent<Runtime::Ui::RectTransform>();
  group = Object().GetComponent<Runtime::Ui::CanvasGroup>();
}

void PopUp::OnDestroy() { StopTweens(); }

void PopUp::StopTweens() {
  tweens_.Kill(group);
  tweens_.Kill(rectTransform);
  if (blackBgPanel) tweens_.Kill(blackBgPanel);
}

void PopUp::setActivate(bool state) {
  if (blackBgPanel) SetGroupActive(*blackBgPanel, state, dimOpacity);
  SetGroupActive(*group, state);
}

void PopUp::show() {
  // A callback left from an earlier show must not run at the end of this one.
  OnClose = nullptr;
  ShowTransition();
  OnShow({});
}

void PopUp::show(const PopUpData& data, PopUpClose closeCallBack) {
  OnClose = std::move(closeCallBack);
  ShowTransition();
  OnShow(data);
}

void PopUp::hide(bool isCancelled) { hide(isCancelled, {}); }

void PopUp::hide(bool isCancelled, const PopUpData& data) {
  // Taken before it runs: the callback may show this pop-up again with a callback of its own.
  if (PopUpClose close = std::exchange(OnClose, nullptr)) close(isCancelled, data);
  HideTransition();
  OnHide(isCancelled, data);
}

void PopUp::HideImmediatly() {
  // Running tweens are stopped first, or they would go on changing the values set below.
  StopTweens();
  setActivate(false);
  if (animType == PopUpAnimType::zoom) rectTransform->SetLocalScale(kHiddenScale);
}

void PopUp::ShowTransition() {
  // With no duration the end state is set at once, without tweens.
  if (animationInSec <= 0.0f) {
    StopTweens();
    setActivate(true);
    if (animType == PopUpAnimType::zoom) rectTransform->SetLocalScale(1.0f);
    return;
  }
  if (blackBgPanel) tweens_.OpacityTo(*blackBgPanel, dimOpacity, animationInSec);
  // Also brings the background to its final state, as its own tween has no completion handler. A
  // zoom calls this twice, once per tween, and the second call sets the same state again; a fade
  // has only the opacity tween to call it.
  auto activate = [this] { setActivate(true); };
  tweens_.OpacityTo(*group, 1.0f, animationInSec).SetEase(animationInEase).OnComplete(activate);
  if (animType == PopUpAnimType::zoom)
    tweens_.ScaleTo(*rectTransform, 1.0f, animationInSec).SetEase(animationInEase).OnComplete(activate);
}

void PopUp::HideTransition() {
  if (animationOutSec <= 0.0f) {
    HideImmediatly();
    return;
  }
  if (blackBgPanel) SetTakesInput(*blackBgPanel, false);
  SetTakesInput(*group, false);
  if (blackBgPanel) tweens_.OpacityTo(*blackBgPanel, 0.0f, animationOutSec);
  auto deactivate = [this] { setActivate(false); };
  tweens_.OpacityTo(*group, 0.0f, animationOutSec).SetEase(animationOutEase).OnComplete(deactivate);
  if (animType == PopUpAnimType::zoom)
    tweens_.ScaleTo(*rectTransform, kHiddenScale, animationOutSec).SetEase(animationOutEase).OnComplete(deactivate);
}

}  // namespace Kora

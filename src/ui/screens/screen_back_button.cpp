/*
 * Fades the shared back button in or out as the ScreenManager announces each switch, and passes
 * clicks back to the manager. Start subscribes to both events and OnDestroy removes both
 * listeners, since their callbacks hold this object.
 */
#include "ui/screens/screen_back_button.h"

#include "runtime/canvas/button.h"
#include "runtime/scene_object.h"
#include "ui/screens/group_switch.h"
#include "ui/screens/screen_manager.h"

namespace Kora {

void ScreenBackButton::Awake() {
  group = Object().GetComponent<Runtime::Ui::CanvasGroup>();
  if (!group) group = &Object().AddComponent<Runtime::Ui::CanvasGroup>();
}

void ScreenBackButton::Start() {
  if (auto* button = Object().GetComponent<Runtime::Ui::Button>())
    clickListener_ = button->onClick.Add([this] { OnButtonClick(); });
  switchListener_ = screens_.OnSwitchingScreens.Add(
      [this](const std::string& /*fromId*/, const std::string& toId, bool /*back*/, bool showBack) {
        OnSwitchingScreens(toId, showBack);
      });
  setActivate(false);
}

void ScreenBackButton::OnDestroy() {
  // The fade's completion callback also captures this object, so the tween must not outlive it.
  tweens_.Kill(group);
  screens_.OnSwitchingScreens.Remove(switchListener_);
  if (auto* button = Object().GetComponent<Runtime::Ui::Button>()) button->onClick.Remove(clickListener_);
}

void ScreenBackButton::OnButtonClick() { screens_.OnBackPressed(); }

void ScreenBackButton::setActivate(bool state) {
  SetGroupActive(*group, state);
}

void ScreenBackButton::OnSwitchingScreens(const std::string& toId, bool showBack) {
  // The home screen never gets the button, even if its motion asks for one.
  FadeTo(toId != screens_.mainId && showBack);
}

void ScreenBackButton::FadeTo(bool shown) {
  // Fading out, it is already gone for the pointer: a tap then would go back a second time.
  if (!shown) SetTakesInput(*group, false);
  // When fading in from hidden, input is switched on only by the completion callback, once the
  // opacity has arrived.
  tweens_.OpacityTo(*group, shown ? 1.0f : 0.0f, fadeSec).OnComplete([this, shown] { setActivate(shown); });
}

}  // namespace Kora

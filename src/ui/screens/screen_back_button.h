#pragma once
#include <string>

#include "platform/core/event.h"
#include "runtime/canvas/canvas_group.h"
#include "runtime/component.h"
#include "runtime/tween/tween_manager.h"

namespace Kora {

class ScreenManager;

// The shared on-screen back button: the player's back when clicked (ScreenManager::OnBackPressed), and
// fades itself in on every screen that wants it and out on the home screen and on screens that do not.
class ScreenBackButton : public Runtime::Component {
 public:
  ScreenBackButton(ScreenManager& screens, Runtime::TweenManager& tweens) : screens_(screens), tweens_(tweens) {}

  Runtime::Ui::CanvasGroup* group = nullptr;
  float fadeSec = 0.2f;

  void OnButtonClick();
  void setActivate(bool state);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnSwitchingScreens(const std::string& toId, bool showBack);
  void FadeTo(bool shown);

  ScreenManager& screens_;
  Runtime::TweenManager& tweens_;
  Platform::ListenerHandle clickListener_;
  Platform::ListenerHandle switchListener_;
};

}  // namespace Kora

#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/event.h"
#include "runtime/component.h"
#include "ui/screens/modal_panel.h"
#include "ui/screens/screen.h"
#include "view/screen_navigator.h"

namespace Runtime {
class Input;
}

namespace Kora {

// Shows one screen at a time by id, keeps the history for going back and tells listeners of every
// switch. Started, it parks every screen (hidden, off to the left) and shows the home screen at once.
// The shared back button and the device back key (Escape, when `mobileBackBtnEnable` is set) are the
// player's back: the topmost open modal panel takes it; otherwise it goes back once the screens stand
// still, so a double tap goes back one screen, as every other button acts once.
class ScreenManager : public Runtime::Component, public Chess::Game::ScreenNavigator {
 public:
  // `input` is read for the device back key; none means the key is never pressed.
  explicit ScreenManager(const Runtime::Input* input = nullptr) : input_(input) {}

  // The first manager created; later ones do not replace it.
  static ScreenManager* Instance;

  std::string mainId = "main";
  std::vector<Screen*> screens;
  // The panels that take the back key while open, from the lowest drawn to the topmost.
  std::vector<ModalPanel*> modalPanels;
  // Oldest first; the last entry is the current screen.
  std::vector<Screen*> ScreenStack;
  Screen* currentScreen = nullptr;
  bool mobileBackBtnEnable = false;
  // (fromId, toId, back, showBack)
  Platform::Event<const std::string&, const std::string&, bool, bool> OnSwitchingScreens;

  std::string CurrentScreenId() const { return currentScreen ? currentScreen->screenId : std::string(); }

  // Nothing when the screen is current already.
  void show(std::string_view id) override;
  // An id that names no screen is logged and changes nothing.
  void show(std::string_view id, bool back, bool immediate);
  void Back();
  // The player's back, by the back button or the back key.
  void OnBackPressed();
  void home();
  Screen* getScreenById(std::string_view id) const;
  // A show or hide transition of some screen is still running.
  bool IsSwitching() const;
  // The topmost open modal panel, or none.
  ModalPanel* OpenModalPanel() const;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // Every screen initialised, made active and hidden at once, waiting on the left.
  void ParkAll();

  const Runtime::Input* input_;
};

}  // namespace Kora

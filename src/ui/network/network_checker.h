#pragma once
#include "platform/adverts/adverts.h"
#include "platform/device/reachability.h"
#include "ui/network/no_internet_box.h"
#include "ui/screens/screen_manager.h"
#include "view/game_controls.h"
#include "view/level_completion_network_check.h"

namespace Chess::Game {

// The connectivity check after every move on to a next level: beyond a set level index an offline
// device gets the no-internet panel, which stays until a network is back. Only the device's
// reachability flag is read; no request is sent.
//
// The check keeps the adverts of the later levels reachable, so it runs only where the advertising
// service serves adverts from a network; with a stand-in (the desktop, the browser) every shipped
// puzzle plays offline. Nor does it cover the home screen, where the step lands after a group's
// last level: the panel holds back a level about to be played, never the menus.
class NetworkChecker final : public LevelCompletionNetworkCheck {
 public:
  NetworkChecker(const Platform::Reachability& reachability, const Platform::Adverts& adverts,
                 const Kora::ScreenManager& screens, NoInternetBox& noInternetBox, int checkAboveLevelIndex);

  // The game whose level index is checked; set once it exists (it is built on this checker).
  void Follow(const GameControls& game) { game_ = &game; }

  // The level index has already moved on when the game flow calls this.
  void OnHandleCompleteLevel() override;
  // True when a network is reachable; otherwise shows the panel.
  bool CheckInternet();

 private:
  const Platform::Reachability& reachability_;
  const Platform::Adverts& adverts_;
  const Kora::ScreenManager& screens_;
  NoInternetBox& noInternetBox_;
  const int checkAboveLevelIndex_;
  const GameControls* game_ = nullptr;
};

}  // namespace Chess::Game

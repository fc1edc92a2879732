#pragma once
#include "platform/device/reachability.h"
#include "ui/network/no_internet_box.h"
#include "view/level_completion_network_check.h"

namespace Chess::Game {

class GameManager;

// The connectivity check after every move on to a next level: beyond a set level index an offline
// device gets the no-internet panel, which stays until a network is back. Only the device's
// reachability flag is read; no request is sent.
class NetworkChecker final : public LevelCompletionNetworkCheck {
 public:
  NetworkChecker(const Platform::Reachability& reachability, NoInternetBox& noInternetBox, int checkAboveLevelIndex);

  // The controller whose level index is checked; set once it exists (it is built on this checker).
  void Follow(const GameManager& game) { game_ = &game; }

  // The level index has already moved on when the game flow calls this.
  void OnHandleCompleteLevel() override;
  // True when a network is reachable; otherwise shows the panel.
  bool CheckInternet();

 private:
  const Platform::Reachability& reachability_;
  NoInternetBox& noInternetBox_;
  const int checkAboveLevelIndex_;
  const GameManager* game_ = nullptr;
};

}  // namespace Chess::Game

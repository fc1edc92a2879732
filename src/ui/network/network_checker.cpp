/*
 * Shows the no-internet box when a completed level leads beyond the limit and no network is
 * reachable. Without a followed game the level check does nothing.
 */
#include "ui/network/network_checker.h"

#include "puzzle/game/game_manager.h"

namespace Chess::Game {

NetworkChecker::NetworkChecker(const Platform::Reachability& reachability, NoInternetBox& noInternetBox,
                               int checkAboveLevelIndex)
    : reachability_(reachability), noInternetBox_(noInternetBox), checkAboveLevelIndex_(checkAboveLevelIndex) {}

void NetworkChecker::OnHandleCompleteLevel() {
  // The limit itself is still exempt: with 25, index 25 passes unchecked and 26 is checked.
  if (game_ && game_->currentSelectedLevel > checkAboveLevelIndex_) CheckInternet();
}

bool NetworkChecker::CheckInternet() {
  if (reachability_.IsNetworkReachable()) return true;
  noInternetBox_.Show();
  return false;
}

}  // namespace Chess::Game

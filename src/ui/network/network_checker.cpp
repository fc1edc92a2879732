/*
 * Decides after a level step whether the player needs a network, and shows the blocking panel if
 * none is reachable.
 */
#include "ui/network/network_checker.h"

namespace Chess::Game {

NetworkChecker::NetworkChecker(const Platform::Reachability& reachability, const Platform::Adverts& adverts,
                               const Kora::ScreenManager& screens, NoInternetBox& noInternetBox,
                               int checkAboveLevelIndex)
    : reachability_(reachability),
      adverts_(adverts),
      screens_(screens),
      noInternetBox_(noInternetBox),
      checkAboveLevelIndex_(checkAboveLevelIndex) {}

void NetworkChecker::OnHandleCompleteLevel() {
  if (!adverts_.ServesNetworkAdverts() || screens_.CurrentScreenId() == screens_.mainId) return;
  // The limit itself is still exempt: with 25, index 26 is the first checked. Without a followed
  // game nothing is checked.
  if (game_ && game_->SelectedLevel() > checkAboveLevelIndex_) CheckInternet();
}

bool NetworkChecker::CheckInternet() {
  if (reachability_.IsNetworkReachable()) return true;
  // Returns without waiting for the network; the panel does the waiting.
  noInternetBox_.Show();
  return false;
}

}  // namespace Chess::Game

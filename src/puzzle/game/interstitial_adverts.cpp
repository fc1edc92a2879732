#include "puzzle/game/game_manager.h"

// The interstitial adverts' cadence after a win: a count kept in the preferences decides, per group,
// whether one is shown or first requested.

namespace Chess::Game {

void GameManager::ShowAds() {
  const int count = scene.preferences.GetInt("Interstitial Show Count", 1);
  // Per group: the count above which an interstitial is shown, and when one is requested instead.
  struct Cadence {
    int showAbove;
    bool (*requestWhen)(int count);
  };
  static constexpr Cadence cadences[] = {
      {2, [](int c) { return c == 1; }},
      {1, [](int c) { return c == 0; }},
      {1, [](int c) { return c == 0; }},
      {0, [](int) { return true; }},
  };
  if (currentSelectedMate < 0 || currentSelectedMate > 3) return;
  const Cadence& cadence = cadences[currentSelectedMate];
  if (count > cadence.showAbove) {
    scene.adverts.ShowInterstitial();
    return;
  }
  if (cadence.requestWhen(count)) scene.adverts.RequestInterstitial();
  scene.preferences.SetInt("Interstitial Show Count", count + 1);
}

}  // namespace Chess::Game

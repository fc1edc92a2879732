/*
 * Holds the two best scores in memory and writes them to the save file when one is beaten. Both
 * public offers go through Offer, which gets the matching member by reference.
 */
#include "puzzle/runs/run_bests.h"

#include <algorithm>

#include "platform/storage/save_store.h"

namespace Chess::Game {

RunBests::RunBests(Platform::SaveFileBackend& saves) : saves(saves) {
  Platform::SaveStore database(saveId, saves);
  if (!database.Load()) return;
  // A negative stored value counts as 0.
  bestStreak = std::max(0, database.GetInt(streakKey));
  bestThreeMinutes = std::max(0, database.GetInt(threeMinutesKey));
}

bool RunBests::OfferStreak(int streak) { return Offer(streak, bestStreak); }
bool RunBests::OfferThreeMinutes(int score) { return Offer(score, bestThreeMinutes); }

bool RunBests::Offer(int score, int& best) {
  // An equal score is no new best, so a run without a solved puzzle never sets one.
  if (score <= best) return false;
  best = score;
  Platform::SaveStore database(saveId, saves);
  // `best` refers to one of these members, so the new value is already in place; the store is
  // created anew, so both are added.
  database.Add(streakKey, bestStreak);
  database.Add(threeMinutesKey, bestThreeMinutes);
  database.Save();
  return true;
}

}  // namespace Chess::Game

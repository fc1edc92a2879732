#pragma once
#include "platform/storage/save_file_backend.h"

namespace Chess::Game {

// The best streak and the best three-minute score, kept in a save file of their own ("Run Bests",
// keys "best_streak" and "best_three_minutes"); without a readable file the bests start at 0.
class RunBests {
 public:
  static constexpr const char* saveId = "Run Bests";
  static constexpr const char* streakKey = "best_streak";
  static constexpr const char* threeMinutesKey = "best_three_minutes";

  explicit RunBests(Platform::SaveFileBackend& saves);

  int BestStreak() const { return bestStreak; }
  int BestThreeMinutes() const { return bestThreeMinutes; }

  // Each keeps the score when it beats the best and says whether it did.
  bool OfferStreak(int streak);
  bool OfferThreeMinutes(int score);

 private:
  bool Offer(int score, int& best);

  Platform::SaveFileBackend& saves;
  int bestStreak = 0;
  int bestThreeMinutes = 0;
};

}  // namespace Chess::Game

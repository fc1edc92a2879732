#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/storage/save_file_backend.h"
#include "platform/time/device_clock.h"
#include "puzzle/rating/glicko2.h"

namespace Chess::Game {

// One rated attempt and the player's rating after it. An attempt saved before attempts carried their
// time reads as played at kMinDateTime: no date.
struct RatedAttempt {
  std::int64_t puzzle = 0;
  std::int32_t puzzleRating = 0;
  bool won = false;
  double rating = 0;
  double deviation = 0;
  double volatility = 0;
  Platform::DateTime played = Platform::kMinDateTime;

  static constexpr std::string_view XmlName = "RatedAttempt";
  template <typename Self, typename Field>
  static void XmlFields(Self& self, Field& field) {
    field("puzzle", self.puzzle);
    field("puzzleRating", self.puzzleRating);
    field("won", self.won);
    field("rating", self.rating);
    field("deviation", self.deviation);
    field("volatility", self.volatility);
    field("played", self.played);
  }
};

// The player's Glicko-2 rating, one rating period per attempt against the puzzle's rating, and
// its history, kept in a save file of its own. A file that cannot be read falls back to its
// backup; without either the player starts again at 1500.
class PlayerRating {
 public:
  static constexpr const char* saveId = "Player Rating";
  static constexpr const char* historyKey = "rating_history";
  // A puzzle's rating is the tool's from fixed measures, so it is taken as all but certain.
  static constexpr double puzzleDeviation = 50;
  static constexpr double tau = 0.5;

  // Each attempt is dated by the clock when it is recorded.
  PlayerRating(Platform::SaveFileBackend& saves, const Platform::DeviceClock& clock);

  Glicko2Rating Current() const;
  const std::vector<RatedAttempt>& History() const { return history; }

  // A win is the puzzle solved; a wrong first move, a hint or a shown solution is a loss.
  // Returns whether the history reached the file.
  bool RecordAttempt(std::int64_t puzzle, int puzzleRating, bool won);

 private:
  Platform::SaveFileBackend& saves;
  const Platform::DeviceClock& clock;
  std::vector<RatedAttempt> history;
};

}  // namespace Chess::Game

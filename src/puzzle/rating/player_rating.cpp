/*
 * Keeps the player's rating as a history of attempts, each holding the rating that resulted from
 * it. The constructor reads the history from the save file; RecordAttempt works out the next
 * rating from the last entry, appends it and writes the whole history back. Entries stay in order
 * of play, so the newest is the current state and nothing is recalculated.
 */
#include "puzzle/rating/player_rating.h"

#include <optional>

#include "platform/core/log.h"
#include "platform/storage/save_store.h"

namespace Chess::Game {

PlayerRating::PlayerRating(Platform::SaveFileBackend& saves, const Platform::DeviceClock& clock)
    : saves(saves), clock(clock) {
  Platform::SaveStore database(saveId, saves);
  if (!database.Load()) return;
  if (std::optional<std::vector<RatedAttempt>> stored = database.GetDeserialized<std::vector<RatedAttempt>>(historyKey))
    history = std::move(*stored);
  else
    Platform::Log("Save file 'Player Rating' holds no rating history; the rating starts afresh");
}

Glicko2Rating PlayerRating::Current() const {
  if (history.empty()) return {};
  const RatedAttempt& last = history.back();
  return {last.rating, last.deviation, last.volatility};
}

bool PlayerRating::RecordAttempt(std::int64_t puzzle, int puzzleRating, bool won) {
  const Glicko2Rating next =
      Glicko2Update(Current(), {{static_cast<double>(puzzleRating), puzzleDeviation, won ? 1.0 : 0.0}}, tau);
  // The entry stays in memory even when the save below fails; the next successful save then writes
  // it too.
  history.push_back({puzzle, puzzleRating, won, next.rating, next.deviation, next.volatility, clock.Now()});
  Platform::SaveStore database(saveId, saves);
  database.AddSerialized(historyKey, history);
  return database.Save();
}

}  // namespace Chess::Game

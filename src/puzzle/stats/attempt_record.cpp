/*
 * Counts attempts and wins per level and collects the days played. The constructor restores both
 * lists from the save file; AttemptEnded then updates them in memory and writes both out again.
 * Days stay sorted and unique throughout, which the search for today's place depends on.
 */
#include "puzzle/stats/attempt_record.h"

#include <algorithm>
#include <optional>

#include "platform/storage/save_store.h"

namespace Chess::Game {

AttemptRecord::AttemptRecord(Platform::SaveFileBackend& saves, const Platform::DeviceClock& clock)
    : saves_(saves), clock_(clock) {
  Platform::SaveStore database(saveId, saves_);
  if (!database.Load()) return;
  if (std::optional<std::vector<LevelAttempts>> stored = database.GetDeserialized<std::vector<LevelAttempts>>(levelsKey))
    levels_ = std::move(*stored);
  if (std::optional<std::vector<Platform::DateTime>> stored =
          database.GetDeserialized<std::vector<Platform::DateTime>>(daysKey)) {
    days_ = std::move(*stored);
    // A file edited by hand, or written by a clock that was set back, still reads as a calendar.
    std::sort(days_.begin(), days_.end());
    // unique drops only neighbouring equals, which is why the sort comes first.
    days_.erase(std::unique(days_.begin(), days_.end()), days_.end());
  }
}

void AttemptRecord::AttemptEnded(const EndedAttempt& attempt) {
  auto found = std::ranges::find_if(
      levels_, [&](const LevelAttempts& level) { return level.group == attempt.group && level.level == attempt.level; });
  if (found == levels_.end()) found = levels_.insert(levels_.end(), {attempt.group, attempt.level, 0, 0});
  found->attempts += 1;
  if (attempt.won) found->wins += 1;
  const Platform::DateTime today = Platform::StartOfDay(clock_.Now());
  // Finds today's place in the order. With days 3 and 5 stored, an attempt on day 4 goes between
  // them, and a second one that day adds nothing.
  const auto place = std::lower_bound(days_.begin(), days_.end(), today);
  if (place == days_.end() || *place != today) days_.insert(place, today);

  Platform::SaveStore database(saveId, saves_);
  database.AddSerialized(levelsKey, levels_);
  database.AddSerialized(daysKey, days_);
  // A failed write leaves the counts in memory, so the next attempt writes them again.
  lastSaved_ = database.Save();
}

// The pointer leads into levels_, so it must not be held across AttemptEnded, which may add an
// entry and move the others.
const LevelAttempts* AttemptRecord::Of(int group, int level) const {
  const auto found =
      std::ranges::find_if(levels_, [&](const LevelAttempts& entry) { return entry.group == group && entry.level == level; });
  return found == levels_.end() ? nullptr : &*found;
}

}  // namespace Chess::Game

#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/storage/save_file_backend.h"
#include "platform/time/device_clock.h"
#include "puzzle/game/puzzle_attempts.h"

namespace Chess::Game {

// How often one level (or challenge, group -1) was attempted, and won.
struct LevelAttempts {
  std::int32_t group = 0;
  std::int32_t level = 0;
  std::int32_t attempts = 0;
  std::int32_t wins = 0;

  static constexpr std::string_view XmlName = "LevelAttempts";
  template <typename Self, typename Field>
  static void XmlFields(Self& self, Field& field) {
    field("group", self.group);
    field("level", self.level);
    field("attempts", self.attempts);
    field("wins", self.wins);
  }
};

// The attempts the player has made, per level, and the days they were made on, kept in a save file
// of their own and written whole after every attempt (the level saves hold only what was won). A
// file that cannot be read falls back to its backup; without either the record starts empty.
class AttemptRecord final : public PuzzleAttempts {
 public:
  static constexpr const char* saveId = "Attempt Record";
  static constexpr const char* levelsKey = "level_attempts";
  static constexpr const char* daysKey = "days_played";

  AttemptRecord(Platform::SaveFileBackend& saves, const Platform::DeviceClock& clock);

  void AttemptEnded(const EndedAttempt& attempt) override;

  // Nothing for a level never attempted.
  const LevelAttempts* Of(int group, int level) const;
  const std::vector<LevelAttempts>& Levels() const { return levels_; }
  // The start of each day an attempt ended on, earliest first, each once.
  const std::vector<Platform::DateTime>& DaysPlayed() const { return days_; }
  // Whether the last attempt's record reached the file.
  bool LastSaved() const { return lastSaved_; }

 private:
  Platform::SaveFileBackend& saves_;
  const Platform::DeviceClock& clock_;
  std::vector<LevelAttempts> levels_;
  std::vector<Platform::DateTime> days_;
  bool lastSaved_ = true;
};

}  // namespace Chess::Game

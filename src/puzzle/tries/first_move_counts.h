#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "chess/move.h"
#include "platform/storage/save_file_backend.h"

namespace Chess::Game {

// How often the player made one first move in one level.
struct FirstMoveCount {
  std::int64_t level = 0;  // the level record's identifier
  std::int32_t move = 0;   // the move's value
  std::int32_t count = 0;

  static constexpr std::string_view XmlName = "FirstMoveCount";
  template <typename Self, typename Field>
  static void XmlFields(Self& self, Field& field) {
    field("level", self.level);
    field("move", self.move);
    field("count", self.count);
  }
};

// The first moves the player tried in each level, counted on this device and kept in a save file of
// its own (written whole, the last version kept as a backup): the moves players choose most often
// are the tempting ones a level's tries show. A file that cannot be read falls back to its backup;
// without either the counts start again.
class FirstMoveCounts {
 public:
  static constexpr const char* saveId = "First Moves";
  static constexpr const char* countsKey = "first_move_counts";

  explicit FirstMoveCounts(Platform::SaveFileBackend& saves);

  // Counts one more first move in the level and saves; returns whether the counts reached the file.
  bool Count(std::int64_t level, Move move);
  // The level's first moves, most often made first (the earlier counted on a tie).
  std::vector<Move> MostChosen(std::int64_t level) const;

 private:
  Platform::SaveFileBackend& saves;
  std::vector<FirstMoveCount> counts;
};

}  // namespace Chess::Game

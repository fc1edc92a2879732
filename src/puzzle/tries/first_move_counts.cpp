/*
 * Tallies how often each first move was made in each level, holding the list in memory and
 * mirroring it to a save file. The constructor reads the stored list once. After that every count
 * changes the list in memory and writes it out whole, while ranking a level's moves never touches
 * the file.
 */
#include "puzzle/tries/first_move_counts.h"

#include <algorithm>
#include <optional>

#include "platform/core/log.h"
#include "platform/storage/save_store.h"

namespace Chess::Game {

FirstMoveCounts::FirstMoveCounts(Platform::SaveFileBackend& saves) : saves(saves) {
  Platform::SaveStore database(saveId, saves);
  if (!database.Load()) return;
  if (std::optional<std::vector<FirstMoveCount>> stored = database.GetDeserialized<std::vector<FirstMoveCount>>(countsKey))
    counts = std::move(*stored);
  else
    Platform::Log("Save file 'First Moves' holds no counts; the counts start afresh");
}

bool FirstMoveCounts::Count(std::int64_t level, Move move) {
  const std::int32_t value = move.Value();
  const auto found = std::find_if(counts.begin(), counts.end(),
                                  [&](const FirstMoveCount& entry) { return entry.level == level && entry.move == value; });
  // A new pair goes to the end, so entries stay in the order they were first counted, which
  // MostChosen's stable sort needs for ties.
  if (found != counts.end())
    found->count += 1;
  else
    counts.push_back({level, value, 1});
  Platform::SaveStore database(saveId, saves);
  database.AddSerialized(countsKey, counts);
  // After a failed save the raised count stays in memory, and the next save that succeeds carries
  // it.
  return database.Save();
}

std::vector<Move> FirstMoveCounts::MostChosen(std::int64_t level) const {
  std::vector<FirstMoveCount> ofLevel;
  for (const FirstMoveCount& entry : counts)
    if (entry.level == level && entry.count > 0) ofLevel.push_back(entry);
  std::stable_sort(ofLevel.begin(), ofLevel.end(),
                   [](const FirstMoveCount& a, const FirstMoveCount& b) { return a.count > b.count; });
  std::vector<Move> moves;
  for (const FirstMoveCount& entry : ofLevel) moves.emplace_back(static_cast<uint16_t>(entry.move));
  return moves;
}

}  // namespace Chess::Game

/*
 * Turns one comma-separated catalogue line into a LevelRecord and back. ParseLevelRecord checks
 * the identifier and the FEN, then reads the solver's triples followed by the defender's. Each
 * failed check throws LevelRecordError, so a caller gets a whole record or none. FormatLevelRecord
 * writes the same field order and checks nothing.
 */
#include "puzzle/catalogue/level_record.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "chess/fen_utility.h"
#include "chess/position_check.h"
#include "chess/text.h"

namespace Chess::Game {
namespace {

// Fields are numbered from 0 in the message: 0 is the identifier, 1 the FEN, and the moves begin
// at 2.
[[noreturn]] void Fail(size_t field, const std::string& what) {
  throw LevelRecordError("field " + std::to_string(field) + ": " + what);
}

// Both bounds are allowed values: with 0..63, 63 passes and 64 throws.
int64_t ReadInteger(std::string_view text, size_t field, int64_t lowest, int64_t highest) {
  const std::optional<int64_t> parsed = Text::ParseNumber<int64_t>(text);
  if (!parsed) Fail(field, "\"" + std::string(text) + "\" is not a decimal integer");
  const int64_t value = *parsed;
  if (value < lowest || value > highest)
    Fail(field, std::to_string(value) + " is outside " + std::to_string(lowest) + ".." + std::to_string(highest));
  return value;
}

// Reads three fields from `first` on without a size check, so the caller must know that first + 2
// exists.
Move ReadMove(const std::vector<std::string_view>& fields, size_t first) {
  const auto start = static_cast<int>(ReadInteger(fields[first], first, 0, 63));
  const auto target = static_cast<int>(ReadInteger(fields[first + 1], first + 1, 0, 63));
  const auto flag = static_cast<int>(ReadInteger(fields[first + 2], first + 2, 0, 7));
  return Move(start, target, flag);
}

// The board trusts what it loads, so a position it cannot play (a king that could be taken, no
// king, a placement of the wrong shape) never reaches it; the solver is the side to move.
void CheckFen(const std::string& fen) {
  if (const std::optional<std::string> problem = FindPositionProblem(fen)) Fail(1, *problem);
}

}  // namespace

LevelRecord ParseLevelRecord(std::string_view line, int mateCount) {
  // A count of -1 would need 2 + 3 * -1 = -1 fields, which the cast to size_t below would turn
  // into a huge number.
  if (mateCount < 0) throw LevelRecordError("mate count " + std::to_string(mateCount) + " is negative");
  const std::vector<std::string_view> fields = Text::Split(line, ',');
  if (fields.size() < 2) throw LevelRecordError("a record needs at least an identifier and a FEN");

  LevelRecord record;
  record.identifier = ReadInteger(fields[0], 0, 0, INT64_MAX);
  record.fen = std::string(fields[1]);
  CheckFen(record.fen);

  const size_t needed = static_cast<size_t>(LevelRecordFieldCount(mateCount));
  // A mate in 1 is judged by the mate alone, so its solver triple may be left out.
  if (mateCount == 0 && fields.size() < needed) {
    // Three or four fields would be a solver triple cut short, so they are refused, not taken as
    // left out.
    if (fields.size() != 2) throw LevelRecordError("a mate in 1 has 2 or 5 fields, not " + std::to_string(fields.size()));
    return record;
  }
  if (fields.size() < needed)
    throw LevelRecordError("a mate in " + std::to_string(mateCount + 1) + " needs " + std::to_string(needed) +
                           " fields, this one has " + std::to_string(fields.size()));
  // For mateCount 1, needed is 11: solver triples start at fields 2 and 5, the one reply at 8, and
  // next ends at 11.
  size_t next = 2;
  for (int i = 0; i <= mateCount; i++, next += 3) record.solverMoves.push_back(ReadMove(fields, next));
  for (int i = 0; i < mateCount; i++, next += 3) record.defenderReplies.push_back(ReadMove(fields, next));
  return record;
}

// Fields past the needed ones are not held in the record, so a parsed line written out again loses
// them.
std::string FormatLevelRecord(const LevelRecord& record) {
  std::string text = std::to_string(record.identifier) + "," + record.fen;
  const auto append = [&text](const std::vector<Move>& moves) {
    for (const Move move : moves)
      text += "," + std::to_string(move.StartSquare()) + "," + std::to_string(move.TargetSquare()) + "," +
              std::to_string(move.MoveFlag());
  };
  append(record.solverMoves);
  append(record.defenderReplies);
  return text;
}

}  // namespace Chess::Game

#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "chess/move.h"

namespace Chess::Game {

// A level record that cannot be read; the message says which field is wrong and why.
class LevelRecordError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// A level record, read: "identifier,FEN,solver triples...,defender triples...".
struct LevelRecord {
  int64_t identifier = 0;
  std::string fen;
  std::vector<Move> solverMoves;      // mateCount + 1 of them (none allowed for a mate in 1)
  std::vector<Move> defenderReplies;  // mateCount of them; reply k answers solver move k
};

// The game trusts its catalogue, so the loaders check each record once, here: field count for the
// 0-based mate count, decimal integers, squares 0..63, flags 0..7, a FEN of a position the board
// can play (FindPositionProblem finds nothing; so its side to move is "w" or "b"). Fields past the
// needed ones are ignored.
LevelRecord ParseLevelRecord(std::string_view line, int mateCount);

// The text form, every move written out (a mate in 1 keeps its solver triple when it has one).
std::string FormatLevelRecord(const LevelRecord& record);

// Fields of a record with this 0-based mate count: 2 + 3 * (2m + 1).
constexpr int LevelRecordFieldCount(int mateCount) { return 2 + 3 * (2 * mateCount + 1); }

}  // namespace Chess::Game

#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "chess/move.h"

namespace Tools {

// Why a position cannot become a level, in the order the checks run.
enum class LineFault {
  None,
  NoMate,                // no forced mate in the stated number of moves
  ShorterMate,           // the side to move mates sooner than stated
  SeveralKeys,           // more than one first move keeps the mate (a cook)
  SeveralContinuations,  // along every longest defence some later step has a second winning move
  TooHard,               // the proof ran past the node budget
};
const char* LineFaultName(LineFault fault);

// The stored line of a level: the solver's moves and, after each but the last, the defender's
// reply. The defence is the one that holds out longest; among equal ones, the first after which
// every solver move stays the only winning one. Moves are told apart by their squares (the game
// judges catalogue moves by start and target), so promotions to two pieces that both win count as
// one move; promotionTwins records that it happened, since challenges compare whole moves.
// Two moves on the same start and target squares: one move to the game's judge of levels.
bool SameSquares(Chess::Move a, Chess::Move b);

struct PuzzleLine {
  std::vector<Chess::Move> solverMoves;
  std::vector<Chess::Move> defenderReplies;
  bool promotionTwins = false;
  int matingMoves = 0;  // for a mate in 1: how many moves mate
};

struct LineResult {
  LineFault fault = LineFault::None;
  PuzzleLine line;
  uint64_t nodes = 0;  // the solver's effort, a difficulty measure
};

// Proves that the side to move mates in exactly mateIn and builds the line. A mate in 1 needs no
// unique move (any mate wins); deeper mates need a unique move at every solver step.
LineResult FindPuzzleLine(const std::string& fen, int mateIn, uint64_t nodeBudget);

}  // namespace Tools

#pragma once
#include <chrono>
#include <optional>
#include <vector>

#include "chess/board.h"
#include "chess/move.h"

namespace Chess::Game {

// The defender of a solved level played again: instead of the stored line it meets the solver with
// every defence it has, each proven by the exact mate solver. A proof that does not settle within
// its time returns nothing, and the caller keeps to the stored line.
class ReplayDefences {
 public:
  // Proving the replies of a mate in 2 to 4 takes milliseconds; this bounds a rare slow one so
  // the frame it runs in is never held for long.
  static constexpr std::chrono::milliseconds proofTime{150};

  // The defender to move, the solver mating within `solverMovesLeft`: the reply that holds out
  // longest, a main defence (one that holds out the full length) not yet met before any other,
  // and a reply other than `stored` before the stored one.
  static std::optional<Move> Choose(const Board& board, int solverMovesLeft, const std::vector<Move>& met, Move stored);
  // The defender to move: the replies after which the solver needs all `solverMovesLeft` moves.
  static std::optional<std::vector<Move>> MainDefences(const Board& board, int solverMovesLeft);
  // The solver to move: `move` still mates within `solverMovesLeft` (itself included).
  static std::optional<bool> StillMates(const Board& board, Move move, int solverMovesLeft);
  // The solver to move: a move that mates in the fewest moves, within `solverMovesLeft`.
  static std::optional<Move> SoonestMate(const Board& board, int solverMovesLeft);
};

}  // namespace Chess::Game

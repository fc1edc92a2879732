#pragma once
#include <atomic>
#include <chrono>
#include <optional>
#include <utility>
#include <vector>

#include "chess/board.h"
#include "chess/move.h"

namespace Chess::Game {

// Each legal reply of the defender with the solver's mate distance after it (0: it escapes).
using ReplyOutcomes = std::vector<std::pair<Move, int>>;

// The defender of a solved level played again: instead of the stored line it meets the solver with
// every defence it has, each proven by the exact mate solver. A proof that does not settle in time
// gives nothing, and the caller keeps to the stored line.
struct ReplayDefences {
  // The main thread's proofs (judging a move, a hint) take at most about a millisecond on a shipped
  // mate in 4 (bench/game); this bounds a rare slow one so its frame is never held for long.
  static constexpr std::chrono::milliseconds proofTime{150};

  // The defender to move, the solver mating within `solverMovesLeft`. Nothing once `stop` is set
  // or `until` has passed.
  static std::optional<ReplyOutcomes> Outcomes(const Board& board, int solverMovesLeft, const std::atomic<bool>* stop,
                                               std::chrono::steady_clock::time_point until);
  // The reply that holds out longest, a main defence (one that holds out the full length) not yet
  // met before any other, and one other than `stored` before the stored one; nothing when every
  // reply escapes.
  static std::optional<Move> Choose(const ReplyOutcomes& outcomes, int solverMovesLeft, const std::vector<Move>& met,
                                    Move stored);
  // The replies after which the solver needs all `solverMovesLeft` moves.
  static std::vector<Move> MainDefences(const ReplyOutcomes& outcomes, int solverMovesLeft);
  // The solver to move: `move` still mates within `solverMovesLeft` (itself included).
  static std::optional<bool> StillMates(const Board& board, Move move, int solverMovesLeft);
  // The solver to move: a move that mates in the fewest moves, within `solverMovesLeft`.
  static std::optional<Move> SoonestMate(const Board& board, int solverMovesLeft);
};

}  // namespace Chess::Game

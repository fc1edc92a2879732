#pragma once
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

#include "chess/board.h"
#include "chess/move.h"
#include "chess/move_generator.h"
#include "engine/proof_table.h"

namespace Chess {

// The proof ran past the node budget it was given: the position is neither proven nor refuted.
class SolverBudgetExceeded : public std::runtime_error {
 public:
  SolverBudgetExceeded() : std::runtime_error("mate solver node budget exceeded") {}
};

// The proof was called off from outside (a stop flag or the time limit) before it was settled:
// nothing is proven.
class SolverStopped : public std::runtime_error {
 public:
  SolverStopped() : std::runtime_error("mate solver stopped") {}
};

// Exact proof of forced mates over the rules core: every defence is searched, nothing is pruned by
// evaluation, so "no mate within n" is as certain as "mate within n". The only moves left out are
// the attacker's last moves that give no check, which cannot mate. Results are kept per position
// for the life of the solver; use one solver per problem (and per thread).
class MateSolver {
 public:
  // `stop`, when given, is the flag of StopWhen: once it is set the proof ends with SolverStopped.
  explicit MateSolver(uint64_t nodeBudget = 200'000'000, const std::atomic<bool>* stop = nullptr);

  // The side to move mates within `moves` of its own moves against every defence.
  bool MatesWithin(Board& board, int moves);
  // The fewest moves in which the side to move forces mate, or 0 when it needs more than maxMoves.
  int MateDistance(Board& board, int maxMoves);
  // One move of the side to move that forces mate within `moves`, or the invalid move when there is
  // none: what MatesWithin proved, so after it this costs nothing.
  Move MatingMove(Board& board, int moves);
  // Every legal move of the side to move that keeps a forced mate within `moves` (itself included),
  // in the move generator's order.
  std::vector<Move> WinningMoves(Board& board, int moves);
  // The defender to move: each legal reply with the solver's mate distance after it (0 when the
  // reply escapes a mate within `moves`).
  std::vector<std::pair<Move, int>> ReplyOutcomes(Board& board, int moves);
  // The side to move is checkmated.
  bool IsCheckmate(Board& board);

  // A proof in progress gives up with SolverStopped once the flag is set or the deadline has
  // passed; both are looked at when a question is asked and every few thousand nodes after, so a
  // stop takes well under a millisecond.
  // The flag may be set from any thread and must outlive the solver's proofs.
  void StopWhen(const std::atomic<bool>* flag, std::chrono::steady_clock::time_point deadline);

  uint64_t Nodes() const { return nodes; }

 private:
  static constexpr int maxPly = 32;

  // The side to move mates within `moves` (at least 1).
  bool AttackerWins(Board& board, int moves, int ply);
  // The side to move is mated now, or within `moves` moves of the other side whatever it plays.
  bool DefenderLoses(Board& board, int moves, int ply);
  // Records `reply` as the defender's escape from every mate within `moves`; false, for the caller
  // to return.
  bool Escapes(Board& board, Move reply, int moves, int ply);
  // The last attacker ply: only a check can mate, and most checks are judged without being made.
  bool MatesInOne(Board& board, int ply);
  // The side to move, known to be in check, has no legal move.
  bool CheckedSideIsMated(Board& board);
  void ThrowIfStopped() const;
  // A move made or judged: counted against the budget, and the stop is looked at now and then.
  void CountNode();
  void Make(Board& board, Move move);
  void OrderAttackerMoves(Board& board, MoveList& moves, Move first, int ply);
  void OrderDefenderMoves(const Board& board, MoveList& moves, Move first, int ply) const;

  MoveGenerator generator;
  ProofTable proofs;
  // The defences with one attacker move left are most of the positions and least of the work:
  // kept apart in a table small enough to stay in the cache, they do not push the deeper
  // results out of it.
  ProofTable lastDefences{size_t{1} << 14};
  std::array<Move, maxPly> killers{};
  uint64_t nodes = 0;
  uint64_t nodeBudget;
  const std::atomic<bool>* stopFlag = nullptr;
  std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max();
};

}  // namespace Chess

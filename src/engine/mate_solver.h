#pragma once
#include <array>
#include <cstdint>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

#include "chess/board.h"
#include "chess/move.h"
#include "chess/move_generator.h"

namespace Tools {

// The proof ran past the node budget it was given: the position is neither proven nor refuted.
class SolverBudgetExceeded : public std::runtime_error {
 public:
  SolverBudgetExceeded() : std::runtime_error("mate solver node budget exceeded") {}
};

// Exact proof of forced mates over the rules core: every defence is searched, nothing is pruned by
// evaluation, so "no mate within n" is as certain as "mate within n". Results are cached per
// position for the life of the solver; use one solver per problem (and per thread).
class MateSolver {
 public:
  explicit MateSolver(uint64_t nodeBudget = 200'000'000);

  // The side to move mates within `moves` of its own moves against every defence.
  bool MatesWithin(Chess::Board& board, int moves);
  // The fewest moves in which the side to move forces mate, or 0 when it needs more than maxMoves.
  int MateDistance(Chess::Board& board, int maxMoves);
  // Every legal move of the side to move that keeps a forced mate within `moves` (itself included).
  std::vector<Chess::Move> WinningMoves(Chess::Board& board, int moves);
  // The defender to move: each legal reply with the solver's mate distance after it (0 when the
  // reply escapes a mate within `moves`).
  std::vector<std::pair<Chess::Move, int>> ReplyOutcomes(Chess::Board& board, int moves);
  // The side to move is checkmated.
  bool IsCheckmate(Chess::Board& board);

  uint64_t Nodes() const { return nodes; }

 private:
  struct Proof {
    uint8_t winsWithin = UINT8_MAX;  // smallest n proven to mate
    uint8_t failsUpTo = 0;           // largest n proven not to mate
  };
  static constexpr int maxPly = 16;

  bool AttackerWins(Chess::Board& board, int moves, int ply);
  bool DefenderLoses(Chess::Board& board, int moves, int ply);
  bool MatesAtOnce(Chess::Board& board, Chess::Move move);
  void Make(Chess::Board& board, Chess::Move move);
  void OrderAttackerMoves(Chess::Board& board, Chess::MoveList& moves, int ply);
  void OrderDefenderMoves(const Chess::Board& board, Chess::MoveList& moves, int ply) const;

  Chess::MoveGenerator generator;
  std::unordered_map<uint64_t, Proof> proofs;
  std::array<Chess::Move, maxPly> killers{};
  uint64_t nodes = 0;
  uint64_t nodeBudget;
};

}  // namespace Tools

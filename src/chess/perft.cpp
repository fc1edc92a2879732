/*
 * Counts the leaves of the legal move tree by making each move, recursing and unmaking it on the
 * caller's board. One generator serves the whole walk, while each level keeps its own move list.
 * Both entry points answer a depth of zero or less themselves, because the recursion ends only at
 * depth 1.
 */
#include "chess/perft.h"

#include "chess/long_algebraic.h"
#include "chess/move_generator.h"

namespace Chess {
namespace {

// Counts through to the end unless `stop` is given and set; a stopped count is meaningless.
uint64_t PerftRecursive(Board& board, MoveGenerator& generator, int depth, const std::atomic<bool>* stop) {
  if (depth == 1) return static_cast<uint64_t>(generator.CountMoves(board));
  MoveList moves;
  generator.GenerateMoves(board, moves);
  if (stop != nullptr && stop->load(std::memory_order_relaxed)) return 0;
  uint64_t nodes = 0;
  for (const Move move : moves) {
    board.MakeMove(move, true);
    nodes += PerftRecursive(board, generator, depth - 1, stop);
    board.UnmakeMove(move, true);
  }
  return nodes;
}

}  // namespace

uint64_t Perft(Board& board, int depth) {
  if (depth <= 0) return 1;
  MoveGenerator generator;
  return PerftRecursive(board, generator, depth, nullptr);
}

std::optional<PerftCounts> PerftDivide(Board& board, int depth, const std::atomic<bool>& stop) {
  PerftCounts counts;
  if (depth <= 0) return counts;
  MoveGenerator generator;
  const MoveList moves = generator.GenerateMoves(board);
  for (const Move move : moves) {
    board.MakeMove(move, true);
    counts.emplace_back(ToLongAlgebraic(move), depth == 1 ? 1 : PerftRecursive(board, generator, depth - 1, &stop));
    board.UnmakeMove(move, true);
  }
  // A stopped subtree returned 0 into its parent's sum, so the whole table is dropped rather than
  // returned with short counts.
  if (stop.load(std::memory_order_relaxed)) return std::nullopt;
  return counts;
}

}  // namespace Chess

/*
 * Counts the leaves of the legal move tree by making and unmaking moves on the caller's board,
 * which is back in its starting position on return, even after a stop.
 */
#include "uci/perft.h"

#include "chess/move_generator.h"
#include "uci/long_algebraic.h"

namespace Uci {
namespace {

// Counts through to the end unless `stop` is given and set; a stopped count is meaningless.
uint64_t PerftRecursive(Chess::Board& board, Chess::MoveGenerator& generator, int depth,
                        const std::atomic<bool>* stop) {
  // The recursion ends only here, so depth must be at least 1; both callers deal with smaller
  // depths themselves.
  if (depth == 1) return static_cast<uint64_t>(generator.CountMoves(board));
  Chess::MoveList moves;
  generator.GenerateMoves(board, moves);
  if (stop != nullptr && stop->load(std::memory_order_relaxed)) return 0;
  uint64_t nodes = 0;
  for (const Chess::Move move : moves) {
    board.MakeMove(move, true);
    nodes += PerftRecursive(board, generator, depth - 1, stop);
    board.UnmakeMove(move, true);
  }
  return nodes;
}

}  // namespace

uint64_t Perft(Chess::Board& board, int depth) {
  if (depth <= 0) return 1;
  Chess::MoveGenerator generator;
  return PerftRecursive(board, generator, depth, nullptr);
}

std::optional<PerftCounts> PerftDivide(Chess::Board& board, int depth, const std::atomic<bool>& stop) {
  PerftCounts counts;
  if (depth <= 0) return counts;
  Chess::MoveGenerator generator;
  const Chess::MoveList moves = generator.GenerateMoves(board);
  for (const Chess::Move move : moves) {
    board.MakeMove(move, true);
    // At depth 1 the root move is itself the leaf; recursing with 0 would miss the base case.
    counts.emplace_back(ToLongAlgebraic(move), depth == 1 ? 1 : PerftRecursive(board, generator, depth - 1, &stop));
    board.UnmakeMove(move, true);
  }
  // A stop may have turned some subtree into 0, so the whole list is dropped rather than returned
  // with wrong counts.
  if (stop.load(std::memory_order_relaxed)) return std::nullopt;
  return counts;
}

}  // namespace Uci

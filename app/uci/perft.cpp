#include "uci/perft.h"

#include "uci/long_algebraic.h"

namespace Uci {
namespace {

uint64_t PerftRecursive(Chess::Board& board, Chess::MoveGenerator& generator, int depth) {
  Chess::MoveList moves;
  generator.GenerateMoves(board, moves);
  if (depth == 1) return static_cast<uint64_t>(moves.Count());
  uint64_t nodes = 0;
  for (const Chess::Move move : moves) {
    board.MakeMove(move, true);
    nodes += PerftRecursive(board, generator, depth - 1);
    board.UnmakeMove(move, true);
  }
  return nodes;
}

}  // namespace

uint64_t Perft(Chess::Board& board, int depth) {
  if (depth <= 0) return 1;
  Chess::MoveGenerator generator;
  return PerftRecursive(board, generator, depth);
}

std::vector<std::pair<std::string, uint64_t>> PerftDivide(Chess::Board& board, int depth) {
  std::vector<std::pair<std::string, uint64_t>> counts;
  if (depth <= 0) return counts;
  Chess::MoveGenerator generator;
  const Chess::MoveList moves = generator.GenerateMoves(board);
  for (const Chess::Move move : moves) {
    board.MakeMove(move, true);
    counts.emplace_back(ToLongAlgebraic(move), depth == 1 ? 1 : PerftRecursive(board, generator, depth - 1));
    board.UnmakeMove(move, true);
  }
  return counts;
}

}  // namespace Uci

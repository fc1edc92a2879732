// Leaf counts of the legal move tree against the published ones: a generator that loses or invents
// a move anywhere in these trees (castling through check, en passant into a pin, promotions)
// counts wrong.
#include "chess/perft.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>

#include "chess/long_algebraic.h"
#include "chess_test_support.h"

namespace {

using ChessTest::LoadedBoard;

// The depth is in single moves of either side, and the nodes are the positions reached at exactly
// that depth.
struct PerftCase {
  const char* fen;
  int depth;
  uint64_t nodes;
};

// The tests below pick entries 0 and 1 by index, so new positions belong at the end.
const PerftCase perftCases[] = {
    {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 4, 197281},
    {"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 3, 97862},
    {"8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", 4, 43238},
    {"r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", 3, 9467},
    {"rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", 3, 62379},
};

TEST(Perft, CountsThePublishedLeavesAndLeavesTheBoardAsItWas) {
  for (const PerftCase& c : perftCases) {
    SCOPED_TRACE(c.fen);
    Chess::Board board = LoadedBoard(c.fen);
    const uint64_t keyBefore = board.ZobristKey;
    EXPECT_EQ(Chess::Perft(board, c.depth), c.nodes);
    // Equal keys show that the moves made while counting were taken back.
    EXPECT_EQ(board.ZobristKey, keyBefore);
  }
  Chess::Board board = LoadedBoard(perftCases[0].fen);
  // At depth 0 the position itself is the single leaf.
  EXPECT_EQ(Chess::Perft(board, 0), 1u);
}

TEST(Perft, DivideNamesEachRootMoveWithItsShareOrNothingOnceStopped) {
  const PerftCase& kiwipete = perftCases[1];
  Chess::Board board = LoadedBoard(kiwipete.fen);
  std::atomic<bool> stop = false;
  const std::optional<Chess::PerftCounts> counts = Chess::PerftDivide(board, kiwipete.depth, stop);
  ASSERT_TRUE(counts.has_value());
  EXPECT_EQ(counts->size(), 48u);
  uint64_t total = 0;
  for (const auto& [name, count] : *counts) {
    // The names are read against the root position, so this also relies on the board being back
    // there after the count.
    EXPECT_FALSE(Chess::FromLongAlgebraic(board, name).IsInvalid()) << name;
    total += count;
  }
  // The shares of the 48 root moves must add up to the plain leaf count for the same depth.
  EXPECT_EQ(total, kiwipete.nodes);

  // A stop gives no result at all, not a partial list that could pass for a full one.
  stop = true;
  EXPECT_EQ(Chess::PerftDivide(board, kiwipete.depth, stop), std::nullopt);
}

}  // namespace

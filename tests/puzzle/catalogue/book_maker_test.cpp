/*
 * Checks the two steps from game text to opening book: splitting PGN text into move lists, then
 * counting the moves played from each position.
 */
#include "book_maker.h"

#include <gtest/gtest.h>

#include "chess/board.h"
#include "chess/pgn_loader.h"

namespace Tools {
namespace {

TEST(ReadPgnGames, StripsTagsCommentsAndResults) {
  const auto games = ReadPgnGames(R"([Event "one"]
[Result "1-0"]

1. e4 {best by test} e5 2. Nf3 1-0

[Event "two"]

1. d4 d5 *
)");
  ASSERT_EQ(games.size(), 2u);
  EXPECT_EQ(games[0], Chess::PGNLoader::MovesFromPGN("1. e4 e5 2. Nf3"));
  EXPECT_EQ(games[1], Chess::PGNLoader::MovesFromPGN("1. d4 d5"));
}

TEST(BuildBook, KeysMovesByTheIncrementalKeyUpToTheBookDepthAndThreshold) {
  const auto e4e5 = Chess::PGNLoader::MovesFromPGN("1. e4 e5 2. Nf3");
  const auto d4 = Chess::PGNLoader::MovesFromPGN("1. d4");
  // Depth 1 and threshold 2: e4 and its reply e5 were each played twice and are kept. Nf3 also
  // reaches the threshold, so only the depth keeps it out.
  const Chess::Book book = BuildBook({e4e5, e4e5, d4}, 1, 2);

  Chess::Board board;
  board.LoadStartPosition();
  // MakeMove updates the board's key in place, so each key is copied before the next move.
  const uint64_t start = board.ZobristKey;
  board.MakeMove(e4e5[0]);
  const uint64_t afterE4 = board.ZobristKey;
  board.MakeMove(e4e5[1]);

  ASSERT_TRUE(book.HasPosition(start));
  const auto& startMoves = book.GetBookPosition(start).numTimesMovePlayed;
  ASSERT_EQ(startMoves.size(), 1u) << "1. d4 was played once, below the threshold";
  EXPECT_EQ(startMoves[0].move, e4e5[0]);
  EXPECT_EQ(startMoves[0].numTimesPlayed, 2);
  EXPECT_TRUE(book.HasPosition(afterE4));
  EXPECT_FALSE(book.HasPosition(board.ZobristKey)) << "ply 2 is past the book's depth";
}

}  // namespace
}  // namespace Tools

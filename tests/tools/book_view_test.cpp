/*
 * Checks how an opening book is shown and checked, on a tiny book built as text and read by the
 * real loader. The book is keyed by the Zobrist keys of boards the helpers set up, so the entries
 * match positions that the tests reach by playing moves. One test looks up single positions, the
 * other walks the whole book.
 */
#include "book_view.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "chess/fen_utility.h"
#include "engine/book/book_creator.h"

namespace Tools {
namespace {

using namespace Chess;
using ::testing::ElementsAre;
using ::testing::Pair;

// Squares count from a1 = 0 along the ranks: e2 is 1 * 8 + 4 = 12 and e4 is 3 * 8 + 4 = 28.
constexpr Move e4(12, 28, Move::Flag::PawnTwoForward);
constexpr Move d4(11, 27, Move::Flag::PawnTwoForward);
constexpr Move e5(52, 36, Move::Flag::PawnTwoForward);

Board Start() {
  Board board;
  board.LoadPosition(std::string(FenUtility::startFen));
  return board;
}

Board AfterE4() {
  Board board = Start();
  board.MakeMove(e4);
  return board;
}

// One book entry as the loader reads it: the key, a colon, then each move's number with its count
// in brackets, separated by commas.
std::string Line(uint64_t key, const std::vector<std::pair<Move, int>>& moves) {
  std::string line = std::to_string(key) + ":";
  for (size_t i = 0; i < moves.size(); i++)
    line += (i ? ", " : " ") + std::to_string(moves[i].first.Value()) + " (" + std::to_string(moves[i].second) + ")";
  return line + "\n";
}

// The start with two moves; after 1.e4 a reply and White's e2e4 again, no longer legal; and a
// position no book move leads to.
Book SmallBook() {
  return BookCreator::LoadBookFromFile(Line(Start().ZobristKey, {{e4, 30}, {d4, 10}}) +
                                       Line(AfterE4().ZobristKey, {{e5, 5}, {e4, 3}}) + Line(42, {{d4, 7}}));
}

TEST(BookView, ShowsTheMovesWithTheChanceTheComputerPicksEach) {
  const Book book = SmallBook();
  Board board = Start();
  const BookPositionView view = ViewBookPosition(book, board);
  EXPECT_EQ(view.key, board.ZobristKey);
  ASSERT_EQ(view.moves.size(), 2u);
  // 30 and 10 smooth to 25 and 15.
  EXPECT_EQ(view.moves[0].san, "e4");
  EXPECT_EQ(view.moves[0].uci, "e2e4");
  EXPECT_EQ(view.moves[0].timesPlayed, 30);
  // 25 of 25 + 15 is 0.625; the raw counts would give 0.75.
  EXPECT_NEAR(view.moves[0].probability, 0.625, 1e-6);
  EXPECT_EQ(view.moves[1].san, "d4");
  EXPECT_NEAR(view.moves[1].probability, 0.375, 1e-6);

  Board afterE4 = AfterE4();
  const BookPositionView reply = ViewBookPosition(book, afterE4);
  ASSERT_EQ(reply.moves.size(), 2u);
  EXPECT_EQ(reply.moves[1].san, "") << "an illegal book move has no notation";

  Board outside = AfterE4();
  outside.MakeMove(e5);
  EXPECT_TRUE(ViewBookPosition(book, outside).moves.empty());
}

TEST(BookView, CheckWalksFromTheStartAndNamesIllegalMovesAndUnreachablePositions) {
  const BookCheckReport report = CheckBook(SmallBook(), 0);
  EXPECT_EQ(report.positions, 3);
  EXPECT_EQ(report.reached, 2);
  // Two moves at the start and two after 1.e4, the illegal one included; the move under key 42 is
  // not counted.
  EXPECT_EQ(report.moves, 4);
  EXPECT_EQ(report.pastMaxBookPly, 1);
  EXPECT_THAT(report.illegalMoves,
              ElementsAre("move " + std::to_string(e4.Value()) + " (e2e4) on " + FenUtility::CurrentFen(AfterE4())));
  EXPECT_THAT(report.unreachable, ElementsAre(Pair(42u, "d2d4 (7)")));
  EXPECT_FALSE(report.Clean());
}

}  // namespace
}  // namespace Tools

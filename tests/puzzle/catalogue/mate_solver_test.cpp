#include "engine/mate_solver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chess/fen_utility.h"
#include "puzzle_line.h"
#include "referee.h"

namespace Tools {
namespace {

using Chess::MateSolver;
using Chess::SolverBudgetExceeded;

std::vector<std::string> Texts(const std::vector<Chess::Move>& moves) {
  std::vector<std::string> texts;
  for (const Chess::Move move : moves) texts.push_back(UciMoveText(move));
  return texts;
}

// A Loyd mate in 4 whose quiet king key an engine's pruning misses: the exact proof must not.
constexpr const char* loydMateInFour = "8/8/8/8/4p3/2N3R1/5p2/K2Rbk2 w - - 0 1";

TEST(MateSolver, ProvesTheExactDistanceAndEveryWinningMove) {
  Chess::Board board;
  board.LoadPosition(loydMateInFour);
  MateSolver solver;
  EXPECT_FALSE(solver.MatesWithin(board, 3));
  EXPECT_TRUE(solver.MatesWithin(board, 4));
  EXPECT_EQ(solver.MateDistance(board, 4), 4);
  EXPECT_EQ(Texts(solver.WinningMoves(board, 4)), (std::vector<std::string>{"a1a2"}));
  EXPECT_EQ(Chess::FenUtility::CurrentFen(board).substr(0, 27), std::string(loydMateInFour).substr(0, 27))
      << "the board is left as it was";
}

TEST(MateSolver, StalemateIsNoMate) {
  // Qc7 takes every square from the king but gives no check.
  Chess::Board board;
  board.LoadPosition("k7/8/1K6/8/8/8/8/2Q5 w - - 0 1");
  MateSolver solver;
  EXPECT_EQ(Texts(solver.WinningMoves(board, 1)), (std::vector<std::string>{"c1c8"}));
  board.LoadPosition("k7/2Q5/1K6/8/8/8/8/8 b - - 0 1");
  EXPECT_FALSE(solver.IsCheckmate(board));
}

TEST(MateSolver, GivesUpPastItsNodeBudget) {
  Chess::Board board;
  board.LoadPosition(loydMateInFour);
  MateSolver solver(1000);
  EXPECT_THROW(solver.MatesWithin(board, 4), SolverBudgetExceeded);
}

struct LineCase {
  const char* name;
  const char* fen;
  int mateIn;
  LineFault fault;
  std::vector<std::string> solverMoves;
  std::vector<std::string> defenderReplies;
};

class PuzzleLines : public testing::TestWithParam<LineCase> {};

TEST_P(PuzzleLines, AreProvenOrRejectedForTheRightReason) {
  const LineCase& c = GetParam();
  const LineResult result = FindPuzzleLine(c.fen, c.mateIn, 10'000'000);
  EXPECT_EQ(LineFaultName(result.fault), std::string(LineFaultName(c.fault)));
  EXPECT_EQ(Texts(result.line.solverMoves), c.solverMoves);
  EXPECT_EQ(Texts(result.line.defenderReplies), c.defenderReplies);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PuzzleLines,
    testing::Values(
        // The longest defence is stored: 2...e2 holds out, 2...Bxc3 would not.
        LineCase{"LoydMateInFour", loydMateInFour, 4, LineFault::None,
                 {"a1a2", "d1a1", "c3b1", "b1d2"}, {"e4e3", "e3e2", "e1d2"}},
        LineCase{"BackRankMateInOne", "6k1/5ppp/8/8/8/8/5PPP/4R1K1 w - - 0 1", 1, LineFault::None, {"e1e8"}, {}},
        LineCase{"BlackToMove", "4r1k1/5ppp/8/8/8/8/5PPP/6K1 b - - 0 1", 1, LineFault::None, {"e8e1"}, {}},
        // Kc7 and Kb6 both mate next move: the game would call one of them wrong.
        LineCase{"TwoKeys", "k7/8/2K5/8/8/8/8/7R w - - 0 1", 2, LineFault::SeveralKeys, {}, {}},
        LineCase{"MatesSoonerThanStated", "6k1/8/6K1/8/8/8/8/R6R w - - 0 1", 2, LineFault::ShorterMate, {}, {}},
        LineCase{"NoMateAtAll", "4k3/8/8/8/8/8/8/4K3 w - - 0 1", 2, LineFault::NoMate, {}, {}},
        // e8=Q and e8=R both mate on the same squares: one move to the game, which compares squares.
        LineCase{"PromotionTwinsAreOneMove", "6k1/4P3/8/6K1/8/8/8/8 w - - 0 1", 2, LineFault::None,
                 {"g5g6", "e7e8q"}, {"g8h8"}}),
    [](const testing::TestParamInfo<LineCase>& info) { return info.param.name; });

TEST(PuzzleLine, RecordsPromotionTwinsAndMatingMoveCounts) {
  EXPECT_TRUE(FindPuzzleLine("6k1/4P3/8/6K1/8/8/8/8 w - - 0 1", 2, 1'000'000).line.promotionTwins);
  EXPECT_FALSE(FindPuzzleLine(loydMateInFour, 4, 10'000'000).line.promotionTwins);
  EXPECT_EQ(FindPuzzleLine("6k1/4P3/6K1/8/8/8/8/8 w - - 0 1", 1, 1'000'000).line.matingMoves, 2);
  EXPECT_EQ(FindPuzzleLine("6k1/5ppp/8/8/8/8/5PPP/4R1K1 w - - 0 1", 1, 1'000'000).line.matingMoves, 1);
}

}  // namespace
}  // namespace Tools

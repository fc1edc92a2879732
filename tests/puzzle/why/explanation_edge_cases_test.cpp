#include <gtest/gtest.h>

#include <string>

#include "chess/fen_utility.h"
#include "puzzle/why/wrong_move_explanation.h"
#include "why_test_moves.h"

namespace Chess::Game {
namespace {

using Kind = WrongMoveExplanation::Kind;
using WhyTest::Named;

// White: Kb6, Rh1 against Ka8; a rook on the eighth rank mates, one on the seventh leaves b8.
constexpr const char* rookCorner = "k7/8/1K6/8/8/8/8/7R w - - 0 1";
// Qc2-c7 takes every square from the bare king without giving check.
constexpr const char* queenCorner = "k7/8/8/8/8/8/2Q5/K7 w - - 0 1";
// A Loyd mate in 4 with a quiet key.
constexpr const char* loydMateInFour = "8/8/8/8/4p3/2N3R1/5p2/K2Rbk2 w - - 0 1";

struct EdgeCase {
  const char* what;
  const char* fen;
  const char* wrongMove;
  int movesLeft;
  const char* playedReply;  // empty: none
  Kind kind;
  const char* reply;  // empty: none
  const char* text;
};

const EdgeCase edgeCases[] = {
    {"a mate before the final move", rookCorner, "h1h8", 1, "", Kind::Mates, "",
     "Rh8# mates, but not along this puzzle's line"},
    {"a stalemate", queenCorner, "c2c7", 1, "", Kind::Stalemates, "", "Qc7 is stalemate: Black has no move"},
    {"a final move that does not mate", rookCorner, "h1h7", 0, "a8b8", Kind::DidNotMate, "a8b8",
     "After Rh7, Kb8: Rh7 did not mate"},
    {"another way to mate in time", rookCorner, "h1h7", 1, "", Kind::MateStillThere, "a8b8",
     "After Rh7, Kb8: mate in 1 is still there, off this puzzle's line"},
};

class EdgeCases : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(EdgeCases, KindReplyAndLine) {
  const EdgeCase& edge = GetParam();
  SCOPED_TRACE(edge.what);
  WrongMoveQuestion question;
  question.fen = edge.fen;
  question.wrongMove = Named(edge.fen, edge.wrongMove);
  question.movesLeft = edge.movesLeft;
  Board after;
  after.LoadPosition(edge.fen);
  after.MakeMove(question.wrongMove);
  const std::string afterFen = FenUtility::CurrentFen(after);
  if (*edge.playedReply) question.playedReply = Named(afterFen, edge.playedReply);

  MateSolver solver;
  const WrongMoveExplanation explanation = ExplainWrongMove(question, solver);
  EXPECT_EQ(explanation.kind, edge.kind);
  if (*edge.reply)
    EXPECT_EQ(explanation.reply, Named(afterFen, edge.reply));
  else
    EXPECT_TRUE(explanation.reply.IsInvalid());
  EXPECT_EQ(explanation.text, edge.text);
}

INSTANTIATE_TEST_SUITE_P(WrongMoveExplanation, EdgeCases, ::testing::ValuesIn(edgeCases));

// The key of a mate in 4 leaves a mate in 3: asked with two moves left, the defence that stretches
// the mate past them is found, and the line says only what is proven.
TEST(WrongMoveExplanation, AMateLongerThanTheMovesLeftIsNoMateLeft) {
  Board board;
  board.LoadPosition(loydMateInFour);
  MateSolver keys;
  const Move key = keys.WinningMoves(board, 4).at(0);

  MateSolver solver;
  const WrongMoveExplanation explanation = ExplainWrongMove({loydMateInFour, key, 2, Move::InvalidMove()}, solver);
  ASSERT_EQ(explanation.kind, Kind::NoMateLeft);
  EXPECT_TRUE(explanation.text.ends_with(": no mate in 2 is left")) << explanation.text;

  board.MakeMove(key);
  board.MakeMove(explanation.reply);
  MateSolver check;
  EXPECT_FALSE(check.MatesWithin(board, 2));
  EXPECT_EQ(check.MateDistance(board, 3), 3);
}

// A proof cut short claims nothing: the line says no mate was found in time.
TEST(WrongMoveExplanation, AStoppedProofIsUndecided) {
  Board board;
  board.LoadPosition(loydMateInFour);
  MateSolver keys;
  const Move key = keys.WinningMoves(board, 4).at(0);

  const std::atomic<bool> stopped = true;
  MateSolver solver;
  solver.StopWhen(&stopped, std::chrono::steady_clock::time_point::max());
  const WrongMoveExplanation explanation = ExplainWrongMove({loydMateInFour, key, 3, Move::InvalidMove()}, solver);
  EXPECT_EQ(explanation.kind, Kind::Undecided);
  EXPECT_FALSE(explanation.reply.IsInvalid());
  EXPECT_TRUE(explanation.text.ends_with(": no mate in 3 was found in time")) << explanation.text;

  MateSolver unhurried;
  EXPECT_EQ(ExplainWrongMove({loydMateInFour, key, 3, Move::InvalidMove()}, unhurried).kind, Kind::MateStillThere);
}

}  // namespace
}  // namespace Chess::Game

#include <gtest/gtest.h>

#include "chess/fen_utility.h"
#include "puzzle/why/question_from_attempt.h"
#include "why_test_moves.h"

namespace Chess::Game {
namespace {

using WhyTest::Named;

constexpr const char* start = "k7/8/1K6/8/8/8/8/7R w - - 0 1";
constexpr const char* afterRh7Kb8 = "1k6/7R/1K6/8/8/8/8/8 w - - 2 2";

// The wrong move is the attempt's last solver move: the first ply after an incorrect first move, the
// third after a final move that did not mate (with the defender's answer already played).
TEST(QuestionFromAttempt, FindsTheLastSolverMoveAndWhatFollowedIt) {
  const Move rh7 = Named(start, "h1h7");
  const Move kb8 = Named("k7/7R/1K6/8/8/8/8/8 b - - 1 1", "a8b8");
  const Move rg7 = Named(afterRh7Kb8, "h7g7");
  const Move ka8 = Named("1k6/6R1/1K6/8/8/8/8/8 b - - 3 2", "b8a8");

  const auto first = QuestionFromAttempt({start, {rh7}, 1, 2});
  ASSERT_TRUE(first);
  EXPECT_EQ(first->fen, start);
  EXPECT_EQ(first->wrongMove, rh7);
  EXPECT_EQ(first->movesLeft, 1);
  EXPECT_TRUE(first->playedReply.IsInvalid());

  const auto last = QuestionFromAttempt({start, {rh7, kb8, rg7, ka8}, 2, 2});
  ASSERT_TRUE(last);
  EXPECT_EQ(last->fen, afterRh7Kb8);
  EXPECT_EQ(last->wrongMove, rg7);
  EXPECT_EQ(last->movesLeft, 0);
  EXPECT_EQ(last->playedReply, ka8);

  EXPECT_FALSE(QuestionFromAttempt({start, {}, 0, 2}));
  EXPECT_FALSE(QuestionFromAttempt({start, {rh7, kb8}, 2, 2}));
}

}  // namespace
}  // namespace Chess::Game

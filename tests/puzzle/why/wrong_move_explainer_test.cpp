#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "puzzle/why/wrong_move_explainer.h"
#include "why_test_moves.h"

namespace Chess::Game {
namespace {

using namespace std::chrono_literals;

constexpr const char* rookCorner = "k7/8/1K6/8/8/8/8/7R w - - 0 1";
// Asked with six moves left after a first move that spoils this mate in 4, the proof runs for
// a long while: long enough to cancel, restart and destroy under it.
constexpr const char* loydMateInFour = "8/8/8/8/4p3/2N3R1/5p2/K2Rbk2 w - - 0 1";

WrongMoveQuestion LongProof() { return {loydMateInFour, WhyTest::Named(loydMateInFour, "a1b2"), 6, Move::InvalidMove()}; }

std::optional<WrongMoveExplanation> WaitFor(WrongMoveExplainer& explainer) {
  for (auto waited = 0ms; waited < 20s; waited += 1ms) {
    if (auto explanation = explainer.TakeExplanation()) return explanation;
    std::this_thread::sleep_for(1ms);
  }
  return std::nullopt;
}

TEST(WrongMoveExplainer, HandsTheExplanationOverOnceItIsReady) {
  WrongMoveExplainer explainer(10s);
  const WrongMoveQuestion question{rookCorner, WhyTest::Named(rookCorner, "h1h7"), 1, Move::InvalidMove()};
  explainer.Start(question);
  EXPECT_TRUE(explainer.Pending());
  const auto explanation = WaitFor(explainer);
  ASSERT_TRUE(explanation);
  MateSolver solver;
  EXPECT_EQ(explanation->text, ExplainWrongMove(question, solver).text);
  EXPECT_FALSE(explainer.Pending());
  EXPECT_FALSE(explainer.TakeExplanation());
}

// A retry or a new level cancels the explanation of the attempt before: the proof under way stops,
// its answer never arrives, and the next question is answered alone.
TEST(WrongMoveExplainer, CancellingOrRestartingDuringTheProofIsSafe) {
  WrongMoveExplainer explainer(60s);
  for (int round = 0; round < 5; ++round) {
    explainer.Start(LongProof());
    std::this_thread::sleep_for(2ms);
    explainer.Cancel();
    EXPECT_FALSE(explainer.Pending());
    EXPECT_FALSE(explainer.TakeExplanation());
  }
  explainer.Start(LongProof());
  const WrongMoveQuestion quick{rookCorner, WhyTest::Named(rookCorner, "h1h8"), 1, Move::InvalidMove()};
  explainer.Start(quick);
  const auto explanation = WaitFor(explainer);
  ASSERT_TRUE(explanation);
  EXPECT_EQ(explanation->kind, WrongMoveExplanation::Kind::Mates);
}

TEST(WrongMoveExplainer, TheTimeLimitEndsTheProofUndecided) {
  WrongMoveExplainer explainer(50ms);
  explainer.Start(LongProof());
  const auto explanation = WaitFor(explainer);
  ASSERT_TRUE(explanation);
  EXPECT_EQ(explanation->kind, WrongMoveExplanation::Kind::Undecided);
}

TEST(WrongMoveExplainer, LeavingWhileTheProofRunsStopsIt) {
  auto explainer = std::make_unique<WrongMoveExplainer>(60s);
  explainer->Start(LongProof());
  std::this_thread::sleep_for(5ms);
  explainer.reset();
}

}  // namespace
}  // namespace Chess::Game

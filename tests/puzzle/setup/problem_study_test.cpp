#include "puzzle/setup/problem_study.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <thread>

#include "engine/mate_solver.h"
#include "engine/problem_analysis.h"

namespace Chess::Game {
namespace {

using Outcome = ProblemVerdict::Outcome;
using namespace std::chrono_literals;

// A mate in five from the forced-mate set whose proof takes seconds.
constexpr const char* kMateInFive = "rn2r2k/1b2b3/p3qpQN/1p1p4/8/4B3/PPP3PP/R4RK1 w - - 0 1";

struct StudyCase {
  const char* name;
  const char* fen;
  Outcome outcome;
  int mateIn;
  std::vector<std::string> keys;
  size_t duals;
  std::string threat;
};

void PrintTo(const StudyCase& c, std::ostream* out) { *out << c.fen; }

class Studied : public ::testing::TestWithParam<StudyCase> {};

TEST_P(Studied, IsWhatTheSolverProves) {
  const StudyCase& c = GetParam();
  std::atomic<int> length{0};
  const ProblemVerdict verdict = StudyProblem(c.fen, 5, nullptr, &length, ProblemStudy::defaultNodeBudget);
  EXPECT_EQ(verdict.outcome, c.outcome);
  EXPECT_EQ(verdict.mateIn, c.mateIn);
  EXPECT_EQ(verdict.limit, 5);
  EXPECT_EQ(verdict.keys, c.keys);
  EXPECT_EQ(verdict.duals.size(), c.duals);
  EXPECT_EQ(verdict.threat, c.threat);
  EXPECT_EQ(length.load(), c.mateIn == 0 ? 5 : c.mateIn) << "the progress reached the length proven";
}

INSTANTIATE_TEST_SUITE_P(
    Setup, Studied,
    ::testing::Values(
        // Back-rank mates: one key, then two (cooked).
        StudyCase{"oneKey", "6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1", Outcome::Mate, 1, {"Rd8#"}, 0, ""},
        StudyCase{"cooked", "7k/6pp/8/8/8/8/8/R2Q2K1 w - - 0 1", Outcome::Mate, 1, {"Ra8#", "Qd8#"}, 0, ""},
        // Mansfield's mate in two from the forced-mate set: a quiet key, its threat, no duals.
        StudyCase{"soundWithThreat", "KR5Q/8/8/2Np4/N1k5/1r1r4/B7/4b3 w - - 0 1", Outcome::Mate, 2, {"Nd7"}, 0, "Nb2#"},
        // Eight duals: two named, and a third that says there are more.
        StudyCase{"duals", "q7/4b1n1/3p4/6P1/R2N1k2/2p2N2/5PQ1/2K5 w - - 0 1", Outcome::Mate, 2, {"Nh4"}, 3, "Ng6#"},
        StudyCase{"noMate", "4k3/8/8/8/8/8/8/4K3 w - - 0 1", Outcome::NoMate, 0, {}, 0, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The editor asks for the few it names: each dual past them costs a proof a player waits for.
TEST(AnalyseProblem, StopsLookingForDualsOnceItHasFoundThoseWanted) {
  Board board;
  board.LoadPosition("q7/4b1n1/3p4/6P1/R2N1k2/2p2N2/5PQ1/2K5 w - - 0 1");
  MateSolver every;
  EXPECT_EQ(AnalyseProblem(board, 2, every).duals.size(), 8u);
  MateSolver few;
  const ProblemAnalysis capped = AnalyseProblem(board, 2, few, 3);
  EXPECT_GE(capped.duals.size(), 3u);
  EXPECT_LT(capped.duals.size(), 8u);
  EXPECT_TRUE(capped.threat) << "the threat is still found";
}

TEST(StudyProblem, GivesUpPastItsBudgetRatherThanClaimingAnything) {
  const ProblemVerdict verdict = StudyProblem(kMateInFive, 5, nullptr, nullptr, 1000);
  EXPECT_EQ(verdict.outcome, Outcome::GaveUp);
  EXPECT_TRUE(verdict.keys.empty());
}

// The frame loop's side: it asks every so often and never waits.
std::optional<ProblemVerdict> Awaited(ProblemStudy& study, std::chrono::seconds limit = 60s) {
  const auto until = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < until) {
    if (std::optional<ProblemVerdict> verdict = study.TakeVerdict()) return verdict;
    std::this_thread::sleep_for(1ms);
  }
  return std::nullopt;
}

TEST(ProblemStudy, ProvesOffTheCallersThreadAndHandsTheVerdictOverOnce) {
  ProblemStudy study;
  EXPECT_FALSE(study.Solving());
  study.Solve("6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1", 5);
  EXPECT_TRUE(study.Solving());
  const std::optional<ProblemVerdict> verdict = Awaited(study);
  ASSERT_TRUE(verdict);
  EXPECT_EQ(verdict->keys, std::vector<std::string>{"Rd8#"});
  EXPECT_FALSE(study.Solving());
  EXPECT_FALSE(study.TakeVerdict());
}

TEST(ProblemStudy, ACancelStopsALongProofAtOnceAndTheNextSolveStartsAfresh) {
  ProblemStudy study;
  study.Solve(kMateInFive, 5);
  std::this_thread::sleep_for(20ms);
  const auto start = std::chrono::steady_clock::now();
  study.Cancel();
  EXPECT_LT(std::chrono::steady_clock::now() - start, 500ms) << "the solver looks at its stop every few thousand nodes";
  EXPECT_FALSE(study.Solving());
  EXPECT_FALSE(study.TakeVerdict());

  // A solve over a running one drops it: the verdict is the second position's.
  study.Solve(kMateInFive, 5);
  study.Solve("7k/6pp/8/8/8/8/8/R2Q2K1 w - - 0 1", 5);
  const std::optional<ProblemVerdict> verdict = Awaited(study);
  ASSERT_TRUE(verdict);
  EXPECT_EQ(verdict->keys.size(), 2u);
}

TEST(ProblemStudy, GoingAwayWithAProofRunningEndsIt) {
  auto study = std::make_unique<ProblemStudy>();
  study->Solve(kMateInFive, 5);
  study.reset();
}

}  // namespace
}  // namespace Chess::Game

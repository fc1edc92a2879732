/*
 * Tests the match runner from the Elo arithmetic up to whole games between engine processes. The
 * games need a Stockfish binary at ZELVAR_STOCKFISH; rule-breaking engines are small shell scripts
 * written for the test. Openings and scripts go into the test process's data folder, so that
 * folder must exist before a test here runs.
 */
#include "match.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/fresh_data_folder.h"

namespace Tools {
namespace {

using ::testing::Each;
using ::testing::Field;
using ::testing::HasSubstr;

TEST(MatchElo, FollowsTheScoreWithAnIntervalAroundIt) {
  struct Case {
    int wins, draws, losses;
    double elo;
  };
  // The expected value is 400 * log10(s / (1 - s)) for the score s, with a draw as half a point:
  // 30/0/10 scores 0.75 and gives 400 * log10(3) = 190.85, while 70/20/10 scores 0.8 and gives
  // 240.82.
  for (const Case& c : {Case{10, 0, 10, 0.0}, Case{30, 0, 10, 190.85}, Case{10, 0, 30, -190.85}, Case{5, 10, 5, 0.0},
                        Case{70, 20, 10, 240.82}}) {
    SCOPED_TRACE(std::to_string(c.wins) + "/" + std::to_string(c.draws) + "/" + std::to_string(c.losses));
    const EloEstimate estimate = EstimateElo(c.wins, c.draws, c.losses);
    EXPECT_NEAR(estimate.elo, c.elo, 0.01);
    EXPECT_LT(estimate.lower, estimate.elo);
    EXPECT_GT(estimate.upper, estimate.elo);
  }
  // Draws narrow the interval: the same score from fewer decisive games is surer.
  const EloEstimate decisive = EstimateElo(10, 0, 10);
  const EloEstimate drawn = EstimateElo(5, 10, 5);
  EXPECT_LT(drawn.upper - drawn.lower, decisive.upper - decisive.lower);
}

std::filesystem::path WriteFile(const std::string& name, const std::string& text) {
  const std::filesystem::path file = TestSupport::DataFolder() / name;
  // The temporary stream closes at the end of this statement, so the text is on disk before an
  // engine or RunMatch opens the file.
  std::ofstream(file) << text;
  return file;
}

// A short match on one opening, one game at a time, with the engine under test as first; wins and
// losses in the summary are counted from its side.
MatchOptions TwoGames(EngineSetup first) {
  MatchOptions options;
  options.first = std::move(first);
  options.second = {"weak stockfish", ZELVAR_STOCKFISH, {{"Skill Level", "0"}}};
  options.games = 2;
  options.concurrency = 1;
  options.clock = {300, 20, 0};
  options.openings = WriteFile("openings.txt", "startpos moves e2e4 e7e5\n");
  return options;
}

TEST(Match, PlaysStockfishAgainstItselfUnderTheClockWithBothColours) {
  MatchOptions options = TwoGames({"strong stockfish", ZELVAR_STOCKFISH, {{"Skill Level", "20"}}});
  options.games = 6;
  options.concurrency = 3;
  // The margin keeps a loaded test machine's scheduling from deciding a game.
  options.clock = {1000, 50, 100};
  options.openings = WriteFile("openings.txt",
                               "startpos moves e2e4 c7c5\n"
                               "# a comment, then a position given as FEN\n"
                               "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq - 0 2\n"
                               "startpos\n");
  std::ostringstream progress;
  const MatchSummary summary = RunMatch(options, progress);
  EXPECT_EQ(summary.wins + summary.draws + summary.losses, 6);
  // The file has four lines, but the one starting with # is no opening.
  EXPECT_EQ(summary.openings, 3);
  // The streamed message is evaluated only when the expectation fails, so front() is not called on
  // an empty list.
  EXPECT_TRUE(summary.faults.empty()) << summary.faults.front().detail;
  EXPECT_GT(summary.wins, summary.losses);
  EXPECT_GT(summary.elo.elo, 0);
  EXPECT_THAT(progress.str(), HasSubstr("strong stockfish - weak stockfish"));
  EXPECT_THAT(progress.str(), HasSubstr("weak stockfish - strong stockfish"));
}

// Engines that break the rules lose every game, and the report says how.
TEST(Match, AnEngineThatBreaksTheRulesLosesAndIsNamed) {
  struct Case {
    const char* name;
    const char* onGo;
    const char* kind;
    const char* detail;
  };
  // Each script breaks one rule only. The slow one names g1f3, a legal move for White after 1.e4
  // e5, so in that game its one-second sleep against a 300 ms clock is what loses.
  for (const Case& c : {
           Case{"illegal", "echo 'bestmove a1a1'", "illegal move", "\"a1a1\" on "},
           Case{"slow", "sleep 1; echo 'bestmove g1f3'", "time loss", "no move within 300 ms"},
           Case{"refusing", "echo 'info string error: no clock here'", "protocol error", "no clock here"},
           Case{"leaving", "exit 0", "protocol error", "the engine exited"},
       }) {
    SCOPED_TRACE(c.name);
    // The script handles the uci and isready handshake properly and puts the case's command in the
    // go branch, so the fault appears only once a game is under way.
    const std::filesystem::path script = WriteFile(std::string(c.name) + ".sh", std::string(R"(#!/bin/sh
while read -r line; do
  case "$line" in
    uci) echo 'id name scripted'; echo uciok;;
    isready) echo readyok;;
    go*) )") + c.onGo + R"(;;
    quit) exit 0;;
  esac
done
)");
    // The script is started by its path like any engine, so it needs the execute permission.
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    std::ostringstream progress;
    const MatchSummary summary = RunMatch(TwoGames({c.name, script.string(), {}}), progress);
    EXPECT_EQ(summary.losses, 2);
    // Both games must end in a fault; the assertion also guards the index into faults below.
    ASSERT_EQ(summary.faults.size(), 2u);
    EXPECT_THAT(summary.faults, Each(Field(&EngineFault::engine, c.name)));
    EXPECT_THAT(summary.faults, Each(Field(&EngineFault::kind, c.kind)));
    EXPECT_THAT(summary.faults[0].detail, HasSubstr(c.detail));
  }
}

}  // namespace
}  // namespace Tools

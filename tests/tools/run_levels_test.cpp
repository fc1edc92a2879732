/*
 * Runs the level checker on real and on made-up data. A sample of the shipped records must be won
 * without a failure, and a small catalogue with two known bad records must yield exactly those
 * two. The report text is printed only to explain a failed expectation.
 */
#include "run_levels.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/core/assets_folder.h"
#include "support/fresh_data_folder.h"

namespace Tools {
namespace {

using ::testing::Pair;
using ::testing::UnorderedElementsAre;

std::string Report(const RunLevelsSummary& summary) {
  std::ostringstream report;
  PrintRunLevelsReport(summary, report);
  return report.str();
}

TEST(RunLevels, WinsASeededSampleOfTheShippedLevelsAndChallengesAndFailsTheirWrongFirstMoves) {
  RunLevelsOptions options;
  options.assets = Platform::AssetsFolder();
  options.jobs = 8;
  // A fixed seed keeps the sample the same from run to run, so a failure can be repeated.
  options.seed = 1;
  options.sample = 300;
  std::ostringstream progress;
  const RunLevelsSummary summary = RunLevels(options, progress);
  EXPECT_EQ(summary.played, 300);
  // Each record either had a wrong first move to play or is counted as having none; at most nine
  // of the 300 may be without one.
  EXPECT_EQ(summary.wrongMovesPlayed + summary.withoutWrongMove, 300);
  EXPECT_GT(summary.wrongMovesPlayed, 290);
  EXPECT_TRUE(summary.failures.empty()) << Report(summary);
}

void WriteFile(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

// A catalogue of one sound record per kind and two broken ones: the runner must name exactly the
// broken ones, with the move where they go wrong.
TEST(RunLevels, ReportsEachRecordThatCannotBeWonWithItsMoveAndBoard) {
  const std::filesystem::path assets = TestSupport::DataFolder() / "assets";
  WriteFile(assets / "levels/mate_in_1.txt", "101,6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1,0,56,0\n");
  // After the FEN come from and to squares, a1 being 0, each pair followed by a 0. White's moves
  // stand first and Black's reply last: in record 201, 1,49 is b1b7, 40,56 is a6a8 and 52,60 is
  // e7e8.
  WriteFile(assets / "levels/mate_in_2.txt",
            // 1.Rb7+ Ke8 2.Ra8#
            "201,8/4k3/R7/8/8/8/8/1R5K w - - 0 1,1,49,0,40,56,0,52,60,0\n"
            // 1.Rb7+ Ke8 2.Ra7, no mate
            "202,8/4k3/R7/8/8/8/8/1R5K w - - 0 1,1,49,0,40,48,0,52,60,0\n"
            // 1.Rb7+ Ke8 2.c1-c2, an empty square
            "203,8/4k3/R7/8/8/8/8/1R5K w - - 0 1,1,49,0,2,10,0,52,60,0\n");
  WriteFile(assets / "challenges/challenges.tsv", "0\t301,7k/8/6K1/8/8/8/8/5Q2 w - - 0 1,5,61,0\n");

  RunLevelsOptions options;
  options.assets = assets;
  options.jobs = 3;
  std::ostringstream progress;
  const RunLevelsSummary summary = RunLevels(options, progress);

  // One mate in 1, three mates in 2 and one challenge.
  EXPECT_EQ(summary.played, 5);
  EXPECT_EQ(summary.wrongMovesPlayed, 5);
  EXPECT_THAT(summary.failuresByKind, UnorderedElementsAre(Pair("did not mate", 1), Pair("not legal", 1)));
  ASSERT_EQ(summary.failures.size(), 2u) << Report(summary);
  // Both numbers count from zero: the second level file and its second record. Failures are
  // expected in record order, although three jobs share the work.
  EXPECT_EQ(summary.failures[0].record, "level 1/1 (id 202, mate in 2)");
  // The board is the one before the failing move, after 1.Rb7+ Ke8.
  EXPECT_EQ(summary.failures[0].detail, "solver move 2 a6a7 on 4k3/1R6/R7/8/8/8/8/7K w - - 2 2");
  EXPECT_EQ(summary.failures[1].record, "level 1/2 (id 203, mate in 2)");
  EXPECT_EQ(summary.failures[1].detail, "solver move 2 c1c2 on 4k3/1R6/R7/8/8/8/8/7K w - - 2 2");
}

}  // namespace
}  // namespace Tools

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chess/text.h"
#include "uci_session_fixture.h"

namespace Uci {
namespace {

TEST_F(UciSessionTest, UciListsTheEngineSettingsAsOptions) {
  Run("uci\n");
  const std::vector<std::string> lines = Lines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "uciok");
  const std::vector<std::string> expected = {
      "option name depth type spin default 0 min 0 max 255",
      "option name useIterativeDeepening type check default true",
      "option name useTranspositionTable type check default true",
      "option name useFixedDepthSearch type check default false",
      "option name searchTimeMillis type spin default 1000 min 1 max 86400000",
      "option name endlessSearchMode type check default false",
      "option name clearTTEachMove type check default false",
      "option name useBook type check default true",
      "option name maxBookPly type spin default 10 min 0 max 1000",
      "option name promotionsToSearch type combo default All var All var QueenOnly var QueenAndKnight",
  };
  EXPECT_EQ(LinesStartingWith("option "), expected);
}

TEST_F(UciSessionTest, SetOptionChangesWhatUciReportsAndRejectsBadValues) {
  Run("setoption name depth value 7\n"
      "setoption name endlessSearchMode value true\n"
      "setoption name promotionsToSearch value QueenAndKnight\n"
      "uci\n");
  const std::vector<std::string> options = LinesStartingWith("option ");
  EXPECT_EQ(options[0], "option name depth type spin default 7 min 0 max 255");
  EXPECT_EQ(options[5], "option name endlessSearchMode type check default true");
  EXPECT_EQ(options[9], "option name promotionsToSearch type combo default QueenAndKnight var All var QueenOnly var QueenAndKnight");
  EXPECT_TRUE(LinesStartingWith("info string error").empty());

  out.str("");
  const std::vector<std::string> badLines = {
      "setoption name depth value 256",
      "setoption name depth value -1",
      "setoption name depth value 3x",
      "setoption name searchTimeMillis value 0",
      "setoption name useBook value yes",
      "setoption name promotionsToSearch value Rooks",
      "setoption name book value anything",
      "setoption name depth",
      "setoption depth value 3",
  };
  for (const std::string& line : badLines) Run(line + "\n");
  EXPECT_EQ(LinesStartingWith("info string error").size(), badLines.size());
  Run("uci\n");
  EXPECT_EQ(LinesStartingWith("option name depth ")[0], "option name depth type spin default 7 min 0 max 255");
}

TEST_F(UciSessionTest, MalformedGoCommandsStartNoSearch) {
  for (const char* line : {"go depth 0", "go depth 256", "go depth", "go movetime 0", "go movetime soon",
                           "go wtime 1000 btime 1000", "go infinite now", "bench 0", "bench 11", "bench 2 3"})
    Run(std::string(line) + "\n");
  EXPECT_EQ(LinesStartingWith("info string error").size(), 10u);
  EXPECT_TRUE(LinesStartingWith("bestmove").empty());
}

TEST_F(UciSessionTest, BenchPrintsTheSameNodeCountEveryRun) {
  Run("bench 2\nbench 2\n");
  const std::vector<std::string> nodes = LinesStartingWith("Nodes searched: ");
  ASSERT_EQ(nodes.size(), 2u);
  EXPECT_EQ(nodes[0], nodes[1]);
  EXPECT_GT(Chess::Text::ParseNumber<int64_t>(std::string_view(nodes[0]).substr(16)).value_or(0), 0);
  EXPECT_EQ(LinesStartingWith("Nodes/second: ").size(), 2u);
}

TEST_F(UciSessionTest, QuitEndsTheSession) {
  EXPECT_TRUE(session.HandleLine("isready"));
  EXPECT_FALSE(session.HandleLine("quit"));
  EXPECT_EQ(Lines(), std::vector<std::string>{"readyok"});
}

}  // namespace
}  // namespace Uci

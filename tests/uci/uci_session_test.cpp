#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "chess/board.h"
#include "chess/long_algebraic.h"
#include "chess/text.h"
#include "uci/move_time.h"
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

  ClearOutput();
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

TEST_F(UciSessionTest, MalformedGoCommandsStartNoSearchButAreAnsweredBy0000) {
  const std::vector<std::string> badGoes = {
      "go depth 0",   "go depth 256",     "go depth",         "go movetime 0",  "go movetime soon",
      "go infinite now", "go depth 2 depth 3", "go mate 0",    "go nodes 0",     "go wtime soon",
      "go winc -1",   "go searchmoves",   "go perft 11",      "go perft 2 depth 3"};
  for (const std::string& line : badGoes) Run(line + "\n");
  EXPECT_EQ(LinesStartingWith("info string error").size(), badGoes.size());
  EXPECT_EQ(LinesStartingWith("bestmove 0000").size(), badGoes.size());
  EXPECT_TRUE(LinesStartingWith("info depth").empty());

  ClearOutput();
  for (const char* line : {"bench 0", "bench 11", "bench 2 3"}) Run(std::string(line) + "\n");
  EXPECT_EQ(LinesStartingWith("info string error").size(), 3u);
  EXPECT_TRUE(LinesStartingWith("bestmove").empty());
}

TEST(MoveTime, AShareOfTheClockPlusMostOfTheIncrementNeverOverHalfOfWhatIsLeft) {
  struct Case {
    int64_t left, increment;
    std::optional<int> movesToGo;
    int64_t expected;
  };
  const Case cases[] = {
      {60000, 0, 40, (60000 - 50) / 40},          // level 40 1 0 at the start
      {60000, 0, std::nullopt, (60000 - 50) / 30},  // sudden death: 30 moves assumed
      {10000, 1000, std::nullopt, (10000 - 50) / 30 + 750},
      {3000, 0, 1, (3000 - 50) / 2},               // last move before the control: half
      {400, 2000, std::nullopt, (400 - 40) / 2},   // a large increment cannot eat the clock
      {0, 0, std::nullopt, 1},
      {-500, 100, 5, 1},                           // a flag already fallen
  };
  for (const Case& c : cases)
    EXPECT_EQ(MoveTimeMillis(c.left, c.increment, c.movesToGo), c.expected) << c.left << " + " << c.increment;
}

TEST(UciBook, APlainGoTakesABookMoveWhileTheGameIsYoung) {
  Chess::Board start;
  start.LoadStartPosition();
  const Chess::Move e4 = Chess::FromLongAlgebraic(start, "e2e4");
  Chess::AISettings settings = UciSessionTest::Shipped();
  settings.book = std::to_string(start.ZobristKey) + ": " + std::to_string(e4.Value()) + " (3)\n";
  SharedText output;
  std::ostream out(&output);
  UciSession session(out, settings);
  std::istringstream in(
      "position startpos\ngo wtime 1000 btime 1000\n"
      "go depth 1\n"                                          // a search asked for: no book
      // The same position (and key) at ply 1, beyond the book's plies.
      "setoption name maxBookPly value 0\nposition fen rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 1 1\n"
      "go movetime 50\n"
      "setoption name maxBookPly value 10\nsetoption name useBook value false\nposition startpos\ngo movetime 50\n");
  session.Run(in);
  std::vector<std::string> bookLines, bestMoves;
  std::istringstream lines(output.Text());
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("info string book", 0) == 0) bookLines.push_back(line);
    if (line.rfind("bestmove", 0) == 0) bestMoves.push_back(line);
  }
  EXPECT_EQ(bookLines, std::vector<std::string>{"info string book move e2e4"});
  ASSERT_EQ(bestMoves.size(), 4u);
  EXPECT_EQ(bestMoves[0], "bestmove e2e4");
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

/*
 * Feeds protocol lines to a UCI session and checks the lines it writes back: options, refused
 * commands, book moves, positions and the bench. Most tests use the fixture's session, which
 * GoogleTest builds anew for each test, so options set in one do not reach the next. Within a test
 * the session keeps its options and table, so loops over cases clear the output and put back what
 * they changed. Run returns only after the search has finished, which makes it sound to count
 * lines straight afterwards. The clock formula is tested by a direct call, and the book test makes
 * sessions of its own.
 */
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
  // The whole list is compared, in order, so an option added, renamed or moved must be changed
  // here too. The defaults are those of the shipped settings the fixture starts from.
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
      "option name Ponder type check default false",
      "option name UCI_AnalyseMode type check default false",
  };
  EXPECT_EQ(LinesStartingWith("option "), expected);
}

TEST_F(UciSessionTest, SetOptionChangesWhatUciReportsAndRejectsBadValues) {
  // Names, and the words a value is chosen from, in any case, as the protocol has it.
  Run("setoption name depth value 7\n"
      "setoption name ENDLESSSEARCHMODE value TRUE\n"
      "setoption name promotionstosearch value queenandknight\n"
      "setoption name usebook value False\n"
      "setoption name uci_analysemode value true\n"
      "setoption name Ponder value true\n"
      "uci\n");
  // The indexes below are places in the list of the test above: 0 is depth, 5 endlessSearchMode, 7
  // useBook, 9 promotionsToSearch and 11 UCI_AnalyseMode. A new option in the middle shifts them.
  const std::vector<std::string> options = LinesStartingWith("option ");
  EXPECT_EQ(options[0], "option name depth type spin default 7 min 0 max 255");
  EXPECT_EQ(options[5], "option name endlessSearchMode type check default true");
  EXPECT_EQ(options[7], "option name useBook type check default false");
  EXPECT_EQ(options[9], "option name promotionsToSearch type combo default QueenAndKnight var All var QueenOnly var QueenAndKnight");
  EXPECT_EQ(options[11], "option name UCI_AnalyseMode type check default true");
  EXPECT_TRUE(LinesStartingWith("info string error").empty());

  ClearOutput();
  // Besides values out of range or of the wrong kind, these cover unknown names, a name split by a
  // space, a missing or empty value, a missing name, and a line without the word "name". Each must
  // give exactly one error line.
  const std::vector<std::string> badLines = {
      "setoption name depth value 256",
      "setoption name depth value -1",
      "setoption name depth value 3x",
      "setoption name searchTimeMillis value 0",
      "setoption name useBook value yes",
      "setoption name Ponder value 1",
      "setoption name promotionsToSearch value Rooks",
      "setoption name book value anything",
      "setoption name use Book value true",
      "setoption name depth",
      "setoption name depth value",
      "setoption name value 3",
      "setoption depth value 3",
  };
  for (const std::string& line : badLines) Run(line + "\n");
  EXPECT_EQ(LinesStartingWith("info string error").size(), badLines.size());
  Run("uci\n");
  // Still the 7 set at the top of the test: a refused value leaves the old one in place, neither
  // clamped to 255 nor read as the 3 of "3x".
  EXPECT_EQ(LinesStartingWith("option name depth ")[0], "option name depth type spin default 7 min 0 max 255");
}

TEST_F(UciSessionTest, MalformedGoCommandsStartNoSearchButAreAnsweredBy0000) {
  // Zero and out-of-range numbers, missing values, words left over and a limit given twice. Each
  // line gets both an error and a bestmove 0000, even a bad perft, so a GUI that waits for the
  // answer to its go does not hang.
  const std::vector<std::string> badGoes = {
      "go depth 0",   "go depth 256",     "go depth",         "go movetime 0",  "go movetime soon",
      "go infinite now", "go depth 2 depth 3", "go mate 0",    "go nodes 0",     "go wtime soon",
      "go winc -1",   "go searchmoves",   "go perft 11",      "go perft 2 depth 3"};
  for (const std::string& line : badGoes) Run(line + "\n");
  EXPECT_EQ(LinesStartingWith("info string error").size(), badGoes.size());
  EXPECT_EQ(LinesStartingWith("bestmove 0000").size(), badGoes.size());
  EXPECT_TRUE(LinesStartingWith("info depth").empty());

  ClearOutput();
  // A bench is no go, so a refused one gets its error but no bestmove.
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
  // A small reserve comes off the clock first, 50 ms here but 40 on a clock of 400. The rest is
  // divided by the moves to go, three quarters of the increment are added, and half of the rest is
  // the ceiling. With 10000 + 1000 that is 9950 / 30 + 750 = 1081. With 400 + 2000 it would be 360
  // / 30 + 1500 = 1512, so the ceiling of 180 holds. An empty or negative clock still gives 1 ms,
  // never zero.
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

// Pychess's analyser sends "go movetime" as its engine games do; the analysis mode tells them apart.
TEST(UciBook, OnlyAGameMoveComesFromTheBookAndNeverInAnalysis) {
  Chess::Board start;
  start.LoadStartPosition();
  const Chess::Move e4 = Chess::FromLongAlgebraic(start, "e2e4");
  Chess::AISettings settings = UciSessionTest::Shipped();
  // A book of one position, keyed by the start position's own hash, so the test does not depend on
  // what the shipped book holds. The settings go in through the session's constructor, which is
  // why this test does not use the fixture's session.
  settings.book = std::to_string(start.ZobristKey) + ": " + std::to_string(e4.Value()) + " (3)\n";
  struct Case {
    const char* what;
    std::string commands;
    bool fromBook;
  };
  const Case cases[] = {
      {"a clock", "position startpos\ngo wtime 1000 btime 1000\n", true},
      {"a time per move", "position startpos\ngo movetime 50\n", true},
      {"a plain go", "setoption name searchTimeMillis value 50\nposition startpos\ngo\n", true},
      {"a depth", "position startpos\ngo depth 1\n", false},
      {"an infinite analysis", "position startpos\ngo infinite\n", false},
      {"the analysis mode", "setoption name UCI_AnalyseMode value true\nposition startpos\ngo movetime 50\n", false},
      {"the analysis mode, switched off again",
       "setoption name UCI_AnalyseMode value true\nsetoption name UCI_AnalyseMode value false\n"
       "position startpos\ngo movetime 50\n",
       true},
      // The same position (and key) at ply 1, beyond the book's plies.
      {"past the book's plies",
       "setoption name maxBookPly value 0\nposition fen rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 1 1\n"
       "go movetime 50\n",
       false},
      {"the book off", "setoption name useBook value false\nposition startpos\ngo movetime 50\n", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new session for each case, so the options one case sets cannot leak into the next. The
    // declaration order matters: locals are destroyed in reverse, so the session goes before the
    // stream and the buffer it writes to.
    SharedText output;
    std::ostream out(&output);
    UciSession session(out, settings);
    std::istringstream in(c.commands);
    for (std::string line; std::getline(in, line);) session.HandleLine(line);
    // Waits for the answer, and stops the infinite search, which would not end by itself. The
    // output is read only after this.
    session.FinishSearch();
    std::vector<std::string> bookLines, bestMoves, searchLines;
    std::istringstream lines(output.Text());
    for (std::string line; std::getline(lines, line);) {
      if (line.rfind("info string book", 0) == 0) bookLines.push_back(line);
      if (line.rfind("info depth", 0) == 0) searchLines.push_back(line);
      if (line.rfind("bestmove", 0) == 0) bestMoves.push_back(line);
    }
    ASSERT_EQ(bestMoves.size(), 1u);
    if (c.fromBook) {
      EXPECT_EQ(bookLines, std::vector<std::string>{"info string book move e2e4"});
      EXPECT_EQ(bestMoves[0], "bestmove e2e4");
    } else {
      EXPECT_TRUE(bookLines.empty());
      EXPECT_FALSE(searchLines.empty()) << "searched and reported";
    }
  }
}

// Two checkboxes of a GUI's engine dialog, with the depth left at 0, answered every timed go with
// the first legal move in no time (Ke2 after 1.e4 e5).
TEST_F(UciSessionTest, SettingsThatSearchNothingAreExplainedAndTheGoStillSearches) {
  const std::string afterE5 = "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq - 0 2";
  struct Case {
    const char* settings;
    const char* explanation;  // "" for none
    // The depth in the last info line.
    int lastDepth;            // 0: at least 2, as far as the time goes
  };
  const Case cases[] = {
      {"setoption name useIterativeDeepening value false\n", "useIterativeDeepening false with depth 0", 0},
      {"setoption name useFixedDepthSearch value true\n", "useFixedDepthSearch with depth 0", 0},
      // A depth of their own is searched as set: to it, or in one search.
      {"setoption name useFixedDepthSearch value true\nsetoption name depth value 2\n", "", 2},
      {"setoption name useIterativeDeepening value false\nsetoption name depth value 3\n", "", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.settings);
    ClearOutput();
    // The session is shared by the cases, so each first undoes the settings of the one before.
    const std::string shipped =
        "setoption name useIterativeDeepening value true\nsetoption name useFixedDepthSearch value false\n"
        "setoption name depth value 0\n";
    // The order counts: the case's own settings come after the shipped ones and override them. The
    // book is off so that the move has to come from a search, and ucinewgame keeps the table of
    // the case before from answering.
    Run("ucinewgame\nsetoption name useBook value false\n" + shipped + c.settings +
        "position startpos moves e2e4 e7e5\ngo wtime 10000 btime 10000\n");
    // Matches error lines as well, so an empty list also shows that every setoption was accepted.
    const std::vector<std::string> notes = LinesStartingWith("info string ");
    if (*c.explanation == '\0') {
      EXPECT_TRUE(notes.empty());
    } else {
      ASSERT_EQ(notes.size(), 1u);
      EXPECT_NE(notes[0].find(c.explanation), std::string::npos) << notes[0];
      EXPECT_NE(notes[0].find("leaves nothing to search"), std::string::npos) << notes[0];
    }
    const std::vector<std::string> info = LinesStartingWith("info depth ");
    ASSERT_FALSE(info.empty());
    // "info depth " is 11 characters long, and stoi stops at the space after the number.
    const int lastDepth = std::stoi(info.back().substr(11));
    if (c.lastDepth == 0)
      EXPECT_GE(lastDepth, 2) << info.back();
    else
      EXPECT_EQ(lastDepth, c.lastDepth) << info.back();
    ASSERT_EQ(BestMoves().size(), 1u);
    // The king move is legal here, so the legality check below would not catch it.
    EXPECT_NE(BestMoves()[0], "e1e2");
    Chess::Board board;
    board.LoadPosition(afterE5);
    EXPECT_FALSE(Chess::FromLongAlgebraic(board, BestMoves()[0]).IsInvalid()) << BestMoves()[0];
  }
}

// What other programs write: an en-passant square no pawn can use, and a promotion letter in upper
// case, as Stockfish accepts them.
TEST_F(UciSessionTest, PositionsAsGuisWriteThemAreAccepted) {
  struct Case {
    const char* position;
    const char* fen;  // as "d" shows it
  };
  // The square is dropped when no double step fits it: e6 with no black pawn on e5, or e3 with
  // White to move. After 1.e4 it stays, although no black pawn stands ready to take. The last case
  // takes en passant: the pawn on d5 is gone and the one from e5 stands on d6.
  const Case cases[] = {
      {"position fen 4k3/P7/8/8/8/8/8/4K3 w - e6 0 1 moves a7a8Q", "Q3k3/8/8/8/8/8/8/4K3 b - - 0 1"},
      {"position fen 4k3/8/8/8/4P3/8/8/4K3 w - e3 0 1", "4k3/8/8/8/4P3/8/8/4K3 w - - 0 1"},
      {"position fen rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1",
       "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1"},
      {"position startpos moves e2e4 g8f6 e4e5 d7d5 e5d6", "rnbqkb1r/ppp1pppp/3P1n2/8/8/8/PPPP1PPP/RNBQKBNR b KQkq - 0 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    ClearOutput();
    Run(std::string(c.position) + "\nd\n");
    EXPECT_TRUE(LinesStartingWith("info string error").empty());
    EXPECT_EQ(LinesStartingWith("Fen: "), std::vector<std::string>{"Fen: " + std::string(c.fen)});
  }
}

TEST_F(UciSessionTest, BenchPrintsTheSameNodeCountEveryRun) {
  // Both runs are in one session, so the second must not profit from anything the first left
  // behind, such as a filled table.
  Run("bench 2\nbench 2\n");
  const std::vector<std::string> nodes = LinesStartingWith("Nodes searched: ");
  ASSERT_EQ(nodes.size(), 2u);
  EXPECT_EQ(nodes[0], nodes[1]);
  // "Nodes searched: " is 16 characters long. Text that is no number becomes 0 and fails, so two
  // equal but empty counts cannot pass.
  EXPECT_GT(Chess::Text::ParseNumber<int64_t>(std::string_view(nodes[0]).substr(16)).value_or(0), 0);
  // Only counted, not compared: the speed depends on the machine and its load.
  EXPECT_EQ(LinesStartingWith("Nodes/second: ").size(), 2u);
}

TEST_F(UciSessionTest, QuitEndsTheSession) {
  EXPECT_TRUE(session.HandleLine("isready"));
  // False tells the caller to stop feeding lines, as Run in the fixture does. Quit itself prints
  // nothing, so readyok stays the only line.
  EXPECT_FALSE(session.HandleLine("quit"));
  EXPECT_EQ(Lines(), std::vector<std::string>{"readyok"});
}

}  // namespace
}  // namespace Uci

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "chess/board.h"
#include "chess/long_algebraic.h"
#include "engine/mate_solver.h"
#include "uci_session_fixture.h"

namespace Uci {
namespace {

bool IsLegalIn(const std::string& fen, const std::string& move) {
  Chess::Board board;
  board.LoadPosition(fen);
  return !Chess::FromLongAlgebraic(board, move).IsInvalid();
}

// The moves after "pv" in an info line.
std::vector<std::string> LineOf(const std::string& info) {
  std::istringstream words(info.substr(info.find(" pv ") + 4));
  std::vector<std::string> moves;
  for (std::string move; words >> move;) moves.push_back(move);
  return moves;
}

// Whether the moves can be played one after the other from the position.
bool IsPlayableFrom(const std::string& fen, const std::vector<std::string>& moves) {
  Chess::Board board;
  board.LoadPosition(fen);
  for (const std::string& text : moves) {
    const Chess::Move move = Chess::FromLongAlgebraic(board, text);
    if (move.IsInvalid()) return false;
    board.MakeMove(move, true);
  }
  return true;
}

const std::string startFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

TEST_F(UciSessionTest, GoDepthReportsEveryIterationWithItsLineThenTheBestMoveAndTheReply) {
  const std::string afterE4 = "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1";
  const std::string go = "position startpos moves e2e4\ngo depth 5\n";
  // The line comes from the search itself, and from the table where the table answered.
  const struct {
    const char* what;
    std::string before;
  } cases[] = {
      {"a fresh search", ""},
      {"no table to walk", "setoption name useTranspositionTable value false\n"},
      {"the table answers the root", go},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Run("ucinewgame\nsetoption name useTranspositionTable value true\n" + c.before);
    ClearOutput();
    Run(go);
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 6u);
    for (int depth = 1; depth <= 5; depth++) {
      const std::string& line = lines[static_cast<size_t>(depth - 1)];
      EXPECT_EQ(line.rfind("info depth " + std::to_string(depth) + " seldepth ", 0), 0u) << line;
      for (const char* field : {" score cp ", " nodes ", " nps ", " hashfull ", " time ", " pv "})
        EXPECT_NE(line.find(field), std::string::npos) << line;
      // The whole line the iteration expects, not its first move only.
      const std::vector<std::string> moves = LineOf(line);
      EXPECT_GE(moves.size(), static_cast<size_t>(depth)) << line;
      EXPECT_TRUE(IsPlayableFrom(afterE4, moves)) << line;
    }
    // The move and the reply to ponder on are the first two of the last line.
    const std::vector<std::string> last = LineOf(lines[4]);
    EXPECT_EQ(lines.back(), "bestmove " + last[0] + " ponder " + last[1]);
  }
}

TEST_F(UciSessionTest, MateIsReportedInMovesAndEndsTheSearch) {
  Run("position fen 5r1k/6pp/7N/8/8/1Q6/8/6K1 w - - 0 1\ngo depth 10\n");
  const std::vector<std::string> info = LinesStartingWith("info depth ");
  ASSERT_EQ(info.size(), 4u);
  EXPECT_NE(info[3].find(" score mate 2 "), std::string::npos) << info[3];
  EXPECT_NE(info[3].find(" pv b3g8 f8g8 h6f7"), std::string::npos) << info[3];
  EXPECT_EQ(LinesStartingWith("bestmove"), std::vector<std::string>{"bestmove b3g8 ponder f8g8"});

  // After Qg8+ Black's only move is Rxg8, and Nf7 mates: the side to move is mated in one, seen
  // once the mated position is entered with depth left, at depth 3. The first search met this
  // position; a new game forgets it, or the table would answer at once.
  ClearOutput();
  Run("ucinewgame\nposition fen 5rQk/6pp/7N/8/8/8/8/6K1 b - - 0 1\ngo depth 10\n");
  const std::vector<std::string> mated = LinesStartingWith("info depth ");
  ASSERT_EQ(mated.size(), 3u);
  EXPECT_NE(mated[2].find(" score mate -1 "), std::string::npos) << mated[2];
  EXPECT_EQ(LinesStartingWith("bestmove"), std::vector<std::string>{"bestmove f8g8 ponder h6f7"});
}

TEST_F(UciSessionTest, AFinishedGameAnswersBestMove0000AndInfiniteWaitsForStop) {
  // Black is already mated by the rook on a8, so there is no move to give and no info line either.
  const std::string mated = "position fen R5k1/5ppp/8/8/8/8/5PPP/6K1 b - - 0 1\n";
  Run(mated + "go depth 3\n");
  EXPECT_EQ(Lines(), std::vector<std::string>{"bestmove 0000"});

  ClearOutput();
  session.HandleLine(mated);
  session.HandleLine("go infinite");
  session.HandleLine("isready");
  ASSERT_TRUE(WaitForLine("readyok"));
  EXPECT_TRUE(LinesStartingWith("bestmove").empty()) << "go infinite answers only after stop";
  session.HandleLine("stop");
  EXPECT_EQ(LinesStartingWith("bestmove"), std::vector<std::string>{"bestmove 0000"});
}

TEST_F(UciSessionTest, InfiniteSearchStopsDeepeningAtAProvenMateAndWaitsForStop) {
  session.HandleLine("position fen 5r1k/6pp/7N/8/8/1Q6/8/6K1 w - - 0 1");
  session.HandleLine("go infinite");
  ASSERT_TRUE(WaitForLine("info depth 4 "));
  // Deepening on would print a line per iteration, thousands a second, each answered by the table.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_TRUE(LinesStartingWith("bestmove").empty());
  session.HandleLine("stop");
  const std::vector<std::string> info = LinesStartingWith("info depth ");
  ASSERT_EQ(info.size(), 4u);
  EXPECT_NE(info[3].find(" score mate 2 "), std::string::npos) << info[3];
  EXPECT_EQ(BestMoves(), std::vector<std::string>{"b3g8"});
}

TEST_F(UciSessionTest, InfiniteSearchRunsUntilStopWhileTheSessionAnswers) {
  session.HandleLine("go infinite");
  session.HandleLine("isready");
  session.HandleLine("ucinewgame");  // refused: the table is in use
  session.HandleLine("position fen 8/8/8/8/8/8/8/K6k w - - 0 1");  // the search keeps its own copy
  session.HandleLine("setoption name depth value 3");
  session.HandleLine("stop");
  const std::vector<std::string> bestMoves = BestMoves();
  ASSERT_EQ(bestMoves.size(), 1u);
  EXPECT_TRUE(IsLegalIn(startFen, bestMoves[0])) << bestMoves[0];
  EXPECT_EQ(LinesStartingWith("readyok").size(), 1u);
  EXPECT_EQ(LinesStartingWith("info string error").size(), 1u);

  // Stopped, the session takes new searches again, on the position it was given meanwhile.
  ClearOutput();
  Run("go depth 2\n");
  const std::vector<std::string> next = BestMoves();
  ASSERT_EQ(next.size(), 1u);
  EXPECT_TRUE(IsLegalIn("8/8/8/8/8/8/8/K6k w - - 0 1", next[0])) << next[0];
}

TEST_F(UciSessionTest, ALongIterationReportsWhereItIsEverySecond) {
  session.HandleLine("position startpos moves e2e4");
  session.HandleLine("go infinite");
  const auto progressLines = [this] {
    std::vector<std::string> lines;
    for (const std::string& line : LinesStartingWith("info depth "))
      if (line.find(" currmove ") != std::string::npos) lines.push_back(line);
    return lines;
  };
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (progressLines().size() < 2 && std::chrono::steady_clock::now() < giveUp)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  session.HandleLine("stop");
  const std::vector<std::string> progress = progressLines();
  ASSERT_GE(progress.size(), 2u);
  const auto number = [](const std::string& line, const std::string& field) {
    return std::stoll(line.substr(line.find(" " + field + " ") + field.size() + 2));
  };
  for (const std::string& line : progress) {
    for (const char* field : {" seldepth ", " nodes ", " nps ", " hashfull ", " time ", " currmovenumber "})
      EXPECT_NE(line.find(field), std::string::npos) << line;
    EXPECT_EQ(line.find(" score "), std::string::npos) << "an unfinished iteration has no score: " << line;
    EXPECT_TRUE(IsLegalIn("rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1",
                          line.substr(line.find(" currmove ") + 10, 4)))
        << line;
    EXPECT_GE(number(line, "currmovenumber"), 1);
    EXPECT_GE(number(line, "time"), 1000) << "none in the first second";
  }
  // Once a second, not at every progress event.
  EXPECT_GE(number(progress[1], "time") - number(progress[0], "time"), 1000);
}

TEST_F(UciSessionTest, AGoDuringASearchEndsItSoEveryGoHasOneBestMove) {
  session.HandleLine("position startpos moves e2e4");
  session.HandleLine("go infinite");
  session.HandleLine("go depth 2");
  // An empty input still brings the end of input, which lets the last go finish before the answers
  // are counted.
  Run("");
  EXPECT_EQ(LinesStartingWith("bestmove").size(), 2u);
  EXPECT_EQ(LinesStartingWith("info string error: a search is running").size(), 1u);
}

TEST_F(UciSessionTest, PonderWaitsForPonderhitThenAnswers) {
  session.HandleLine("position startpos moves e2e4 e7e5");
  session.HandleLine("go ponder depth 2 wtime 60000 btime 60000");
  ASSERT_TRUE(WaitForLine("info depth 2 "));
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_TRUE(LinesStartingWith("bestmove").empty()) << "no bestmove while pondering";
  session.HandleLine("ponderhit");
  ASSERT_TRUE(WaitForLine("bestmove"));
  const std::string move = BestMoves()[0];
  EXPECT_TRUE(IsLegalIn("rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq - 0 2", move)) << move;

  // Stop ends a ponder search as well, with its one bestmove.
  ClearOutput();
  session.HandleLine("go ponder wtime 60000 btime 60000");
  session.HandleLine("stop");
  EXPECT_EQ(LinesStartingWith("bestmove").size(), 1u);
}

TEST_F(UciSessionTest, ClockNodesMateAndSearchMovesEndOrShapeTheSearch) {
  // A new game each: the table would otherwise answer from the case before.
  const std::string mateInTwo = "ucinewgame\nposition fen 5r1k/6pp/7N/8/8/1Q6/8/6K1 w - - 0 1\n";
  struct Case {
    const char* what;
    std::string commands;
    std::vector<std::string> allowedMoves;  // empty: any legal move
    const char* lastScore;                  // in the last info line, or "" for any
  };
  const Case cases[] = {
      {"a clock", mateInTwo + "go wtime 5000 btime 5000 winc 100 binc 100 movestogo 20\n", {"b3g8"}, " score mate 2 "},
      {"a node budget", mateInTwo + "go nodes 300\n", {}, " score cp "},
      {"mate in 2 asked", mateInTwo + "go mate 2\n", {"b3g8"}, " score mate 2 "},
      {"mate in 1 asked: none within reach", mateInTwo + "go mate 1\n", {}, " score cp "},
      {"the mating move left out", mateInTwo + "go depth 4 searchmoves h6f7 b3b8\n", {"h6f7", "b3b8"}, ""},
      {"depth and time together", "position startpos\ngo depth 3 movetime 60000\n", {}, ""},
  };
  for (const Case& c : cases) {
    ClearOutput();
    Run(c.commands);
    SCOPED_TRACE(c.what);
    const std::vector<std::string> bestMoves = BestMoves();
    ASSERT_EQ(bestMoves.size(), 1u);
    const std::string move = bestMoves[0];
    if (c.allowedMoves.empty()) {
      EXPECT_NE(move, "0000");
    } else {
      EXPECT_NE(std::find(c.allowedMoves.begin(), c.allowedMoves.end(), move), c.allowedMoves.end()) << move;
    }
    const std::vector<std::string> info = LinesStartingWith("info depth ");
    ASSERT_FALSE(info.empty());
    EXPECT_NE(info.back().find(c.lastScore), std::string::npos) << info.back();
  }
  ClearOutput();
  Run("position startpos\ngo nodes 300\n");
  for (const std::string& line : LinesStartingWith("info depth ")) {
    const size_t at = line.find(" nodes ") + 7;
    EXPECT_LT(std::stoll(line.substr(at)), 300) << line;
  }
}

TEST_F(UciSessionTest, GoMateAnswersAsSoonAsTheMateIsProven) {
  // A Loyd mate in 4 with a quiet king key.
  const std::string loyd = "8/8/8/8/4p3/2N3R1/5p2/K2Rbk2 w - - 0 1";
  Run("position fen " + loyd + "\ngo mate 4\n");
  // The score with the mating move, the note that it is proven, the bestmove, and nothing after:
  // a GUI takes the bestmove as the end of the search.
  const std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_TRUE(lines[0].starts_with("info depth 7 seldepth 7 score mate 4 ")) << lines[0];
  EXPECT_EQ(LineOf(lines[0]), std::vector<std::string>{"a1a2"});
  EXPECT_EQ(lines[1], "info string mate in 4 proven by the exact mate solver");
  EXPECT_EQ(lines[2], "bestmove a1a2");
  // Nothing but the proof ran before the answer: its node count is the solver's for the mate
  // distance and one mating move (proving every other first move as well would add to it).
  Chess::Board board;
  board.LoadPosition(loyd);
  Chess::MateSolver solver;
  solver.MatingMove(board, solver.MateDistance(board, 4));
  EXPECT_NE(lines[0].find(" nodes " + std::to_string(solver.Nodes()) + " "), std::string::npos) << lines[0];
}

TEST_F(UciSessionTest, StopOrQuitEndsALongMateProofWithOneLegalMove) {
  // No mate to prove from the start, and a proof of twenty moves would take hours.
  for (const char* command : {"stop", "quit"}) {
    SCOPED_TRACE(command);
    ClearOutput();
    session.HandleLine("position startpos");
    session.HandleLine("go mate 20");
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    session.HandleLine(command);
    const std::vector<std::string> bestMoves = BestMoves();
    ASSERT_EQ(bestMoves.size(), 1u);
    EXPECT_TRUE(IsLegalIn(startFen, bestMoves[0])) << bestMoves[0];
    EXPECT_TRUE(LinesStartingWith("info string mate in").empty());
  }
}

TEST_F(UciSessionTest, ASearchCutShortStillAnswersALegalMove) {
  // Without iterative deepening one deep search is all there is; a millisecond ends it before any
  // root move is searched through.
  Run("setoption name useIterativeDeepening value false\nsetoption name depth value 9\n"
      "position startpos moves e2e4\ngo movetime 1\n");
  const std::vector<std::string> bestMoves = BestMoves();
  ASSERT_EQ(bestMoves.size(), 1u);
  EXPECT_TRUE(IsLegalIn("rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1", bestMoves[0]))
      << bestMoves[0];
}

TEST_F(UciSessionTest, RefusedPositionOrGoIsAnsweredBy0000UntilAValidPositionComes) {
  // The four knight moves lead back to the start position, so all 262144 moves are legal and the
  // line can be refused only for its length.
  const std::string tooLong = [] {
    std::string line = "position startpos moves";
    for (int i = 0; i < (1 << 16); i++) line += " g1f3 g8f6 f3g1 f6g8";
    return line;
  }();
  // The second line fails at its second e2e4, since the pawn has already left e2.
  for (const std::string& refused :
       {std::string("position fen 8/8/8/8/zz w"), std::string("position startpos moves e2e4 e2e4"), tooLong}) {
    ClearOutput();
    // A valid position comes first, so a session that fell back to it after the refusal would
    // search and print info lines.
    Run("position startpos moves e2e4\n" + refused + "\ngo depth 2\ngo searchmoves e2e4\n");
    SCOPED_TRACE(refused.substr(0, 40));
    EXPECT_EQ(LinesStartingWith("bestmove"), (std::vector<std::string>{"bestmove 0000", "bestmove 0000"}));
    // One error for the refused position and one for each go after it.
    EXPECT_EQ(LinesStartingWith("info string error").size(), 3u);
    EXPECT_TRUE(LinesStartingWith("info depth").empty());
  }
  ClearOutput();
  // Here the position is valid and only the first go is refused, so the second must search as
  // usual.
  Run("position startpos\ngo depth 1 searchmoves e2e5\ngo depth 1\n");
  EXPECT_EQ(LinesStartingWith("bestmove").size(), 2u);
  EXPECT_EQ(LinesStartingWith("bestmove")[0], "bestmove 0000") << "e2e5 is no move here";
  EXPECT_NE(LinesStartingWith("bestmove")[1], "bestmove 0000");
}

TEST_F(UciSessionTest, PerftRunsBesideTheSessionAndStopOrQuitEndIt) {
  // Perft 9 from the start position has over two trillion leaves, so it is certain to be still
  // running when stop or quit arrives.
  session.HandleLine("go perft 9");
  session.HandleLine("isready");
  ASSERT_TRUE(WaitForLine("readyok"));
  session.HandleLine("stop");
  EXPECT_EQ(LinesStartingWith("info string perft stopped").size(), 1u);
  EXPECT_TRUE(LinesStartingWith("Nodes searched").empty());

  ClearOutput();
  Run("go perft 9\nquit\n");
  EXPECT_EQ(LinesStartingWith("info string perft stopped").size(), 1u);

  ClearOutput();
  Run("position startpos moves e2e4\ngo perft 3\n");
  // 13160 is the number of three-ply move sequences after 1.e4; the right count also shows that
  // the stopped runs left nothing behind.
  EXPECT_EQ(LinesStartingWith("Nodes searched: "), std::vector<std::string>{"Nodes searched: 13160"});
}

TEST_F(UciSessionTest, TimeLimitEndsTheSearchByItself) {
  // A plain "go" searches as the computer player does, within searchTimeMillis.
  for (const char* commands : {"position startpos\ngo movetime 300\n",
                               "position startpos\nsetoption name searchTimeMillis value 300\ngo\n"}) {
    ClearOutput();
    Run(commands);
    const std::vector<std::string> bestMoves = BestMoves();
    ASSERT_EQ(bestMoves.size(), 1u) << commands;
    EXPECT_TRUE(IsLegalIn(startFen, bestMoves[0])) << bestMoves[0];
    EXPECT_FALSE(LinesStartingWith("info depth 1 ").empty()) << commands;
  }
}

TEST_F(UciSessionTest, QuitAndEndOfInputStopEverySearch) {
  // The end of input is a quit: a search that would end by itself is not waited for either.
  for (const char* commands : {"go infinite\nquit\n", "go infinite\n", "position startpos\ngo depth 40\n",
                               "go ponder wtime 60000 btime 60000\n", "go perft 9\n"}) {
    SCOPED_TRACE(commands);
    ClearOutput();
    std::istringstream in(commands);
    session.Run(in);
    const bool perft = std::string(commands).find("perft") != std::string::npos;
    EXPECT_EQ(LinesStartingWith(perft ? "info string perft stopped" : "bestmove").size(), 1u);
    EXPECT_TRUE(LinesStartingWith("info depth 40 ").empty());
  }
}

}  // namespace
}  // namespace Uci

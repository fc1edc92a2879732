#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chess/board.h"
#include "uci/long_algebraic.h"
#include "uci_session_fixture.h"

namespace Uci {
namespace {

bool IsLegalIn(const std::string& fen, const std::string& move) {
  Chess::Board board;
  board.LoadPosition(fen);
  return !FromLongAlgebraic(board, move).IsInvalid();
}

const std::string startFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

TEST_F(UciSessionTest, GoDepthReportsEveryIterationThenTheBestMove) {
  Run("position startpos moves e2e4\ngo depth 4\n");
  const std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), 5u);
  for (int depth = 1; depth <= 4; depth++) {
    const std::string& line = lines[static_cast<size_t>(depth - 1)];
    EXPECT_EQ(line.rfind("info depth " + std::to_string(depth) + " score cp ", 0), 0u) << line;
    for (const char* field : {" nodes ", " nps ", " time ", " pv "}) EXPECT_NE(line.find(field), std::string::npos) << line;
  }
  const std::string bestMove = lines.back().substr(9);
  EXPECT_EQ(lines.back().rfind("bestmove ", 0), 0u);
  EXPECT_EQ(lines[3].substr(lines[3].rfind(' ') + 1), bestMove);
  EXPECT_TRUE(IsLegalIn("rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1", bestMove)) << bestMove;
}

TEST_F(UciSessionTest, MateIsReportedInMovesAndEndsTheSearch) {
  Run("position fen 5r1k/6pp/7N/8/8/1Q6/8/6K1 w - - 0 1\ngo depth 10\n");
  const std::vector<std::string> info = LinesStartingWith("info depth ");
  ASSERT_EQ(info.size(), 4u);
  EXPECT_NE(info[3].find(" score mate 2 "), std::string::npos) << info[3];
  EXPECT_EQ(LinesStartingWith("bestmove"), std::vector<std::string>{"bestmove b3g8"});

  // After Qg8+ Black's only move is Rxg8, and Nf7 mates: the side to move is mated in one, seen
  // once the mated position is entered with depth left, at depth 3. The first search met this
  // position; a new game forgets it, or the table would answer at once.
  out.str("");
  Run("ucinewgame\nposition fen 5rQk/6pp/7N/8/8/8/8/6K1 b - - 0 1\ngo depth 10\n");
  const std::vector<std::string> mated = LinesStartingWith("info depth ");
  ASSERT_EQ(mated.size(), 3u);
  EXPECT_NE(mated[2].find(" score mate -1 "), std::string::npos) << mated[2];
  EXPECT_EQ(LinesStartingWith("bestmove"), std::vector<std::string>{"bestmove f8g8"});
}

TEST_F(UciSessionTest, PositionWithoutMovesAnswersBestMove0000) {
  Run("position fen R5k1/5ppp/8/8/8/8/5PPP/6K1 b - - 0 1\ngo infinite\n");
  EXPECT_EQ(Lines(), std::vector<std::string>{"bestmove 0000"});
}

TEST_F(UciSessionTest, InfiniteSearchRunsUntilStopWhileTheSessionAnswers) {
  session.HandleLine("go infinite");
  session.HandleLine("isready");
  session.HandleLine("go depth 3");          // refused: one search at a time
  session.HandleLine("ucinewgame");          // refused too: the table is in use
  session.HandleLine("position fen 8/8/8/8/8/8/8/K6k w - - 0 1");  // the search keeps its own copy
  session.HandleLine("setoption name depth value 3");
  session.HandleLine("stop");
  const std::vector<std::string> bestMoves = LinesStartingWith("bestmove");
  ASSERT_EQ(bestMoves.size(), 1u);
  const std::string move = bestMoves[0].substr(9);
  EXPECT_TRUE(move == "0000" || IsLegalIn(startFen, move)) << move;
  EXPECT_EQ(LinesStartingWith("readyok").size(), 1u);
  EXPECT_EQ(LinesStartingWith("info string error").size(), 2u);

  // Stopped, the session takes new searches again, on the position it was given meanwhile.
  out.str("");
  Run("go depth 2\n");
  const std::vector<std::string> next = LinesStartingWith("bestmove");
  ASSERT_EQ(next.size(), 1u);
  EXPECT_TRUE(IsLegalIn("8/8/8/8/8/8/8/K6k w - - 0 1", next[0].substr(9))) << next[0];
}

TEST_F(UciSessionTest, TimeLimitEndsTheSearchByItself) {
  // A plain "go" searches as the computer player does, within searchTimeMillis.
  for (const char* commands : {"position startpos\ngo movetime 300\n",
                               "position startpos\nsetoption name searchTimeMillis value 300\ngo\n"}) {
    out.str("");
    Run(commands);
    const std::vector<std::string> bestMoves = LinesStartingWith("bestmove");
    ASSERT_EQ(bestMoves.size(), 1u) << commands;
    EXPECT_TRUE(IsLegalIn(startFen, bestMoves[0].substr(9))) << bestMoves[0];
    EXPECT_FALSE(LinesStartingWith("info depth 1 ").empty()) << commands;
  }
}

TEST_F(UciSessionTest, QuitAndEndOfInputStopAnEndlessSearch) {
  Run("go infinite\nquit\n");
  EXPECT_EQ(LinesStartingWith("bestmove").size(), 1u);
  out.str("");
  Run("go infinite\n");
  EXPECT_EQ(LinesStartingWith("bestmove").size(), 1u);
}

}  // namespace
}  // namespace Uci

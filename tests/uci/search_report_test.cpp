/*
 * Checks the text of the score, info and bestmove lines sent to a UCI client.
 */
#include "uci/search_report.h"

#include <gtest/gtest.h>

namespace Uci {
namespace {

TEST(SearchReportTest, ScoresAreCentipawnsOrMovesToMate) {
  struct Case {
    int eval;
    const char* text;
  };
  // A mate score is 100000 less the plies to mate, and plies round up to moves: 3 and 4 plies are
  // both mate 2, and 5 plies against the side to move are mate -3.
  const Case cases[] = {
      {35, "cp 35"},           {-99000, "cp -99000"},     {100000 - 1, "mate 1"}, {100000 - 3, "mate 2"},
      {100000 - 4, "mate 2"},  {-(100000 - 2), "mate -1"}, {-(100000 - 5), "mate -3"},
  };
  for (const Case& c : cases) EXPECT_EQ(ScoreText(c.eval), c.text) << c.eval;
}

TEST(SearchReportTest, InfoAndBestMoveLines) {
  const Chess::Move e2e4(12, 28, Chess::Move::Flag::PawnTwoForward);
  // 4000 nodes in 2 ms are 2000000 a second.
  EXPECT_EQ(InfoLine({3, 25, 4000, 2, e2e4}), "info depth 3 score cp 25 nodes 4000 nps 2000000 time 2 pv e2e4");
  // An iteration faster than a millisecond counts as one.
  EXPECT_EQ(InfoLine({1, 100000 - 1, 20, 0, e2e4}), "info depth 1 score mate 1 nodes 20 nps 20000 time 0 pv e2e4");
  EXPECT_EQ(BestMoveLine(e2e4), "bestmove e2e4");
  EXPECT_EQ(BestMoveLine(Chess::Move(52, 60, Chess::Move::Flag::PromoteToKnight)), "bestmove e7e8n");
  EXPECT_EQ(BestMoveLine(Chess::Move::InvalidMove()), "bestmove 0000");
}

}  // namespace
}  // namespace Uci

/*
 * Checks the text of the lines a search sends to a GUI: scores, the info line of an iteration, the
 * progress line and the bestmove line, each compared whole, so that field order and spacing count
 * too.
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
  // A mate score is 100000 less the plies to mate, and plies are halved upwards into moves: 3 and
  // 4 plies both give mate 2, and -(100000 - 5) gives mate -3.
  const Case cases[] = {
      {35, "cp 35"},           {-99000, "cp -99000"},     {100000 - 1, "mate 1"}, {100000 - 3, "mate 2"},
      {100000 - 4, "mate 2"},  {-(100000 - 2), "mate -1"}, {-(100000 - 5), "mate -3"},
  };
  for (const Case& c : cases) EXPECT_EQ(ScoreText(c.eval), c.text) << c.eval;
}

TEST(SearchReportTest, InfoProgressAndBestMoveLines) {
  const Chess::Move e2e4(12, 28, Chess::Move::Flag::PawnTwoForward);
  const Chess::Move e7e5(52, 36, Chess::Move::Flag::PawnTwoForward);
  const Chess::Move g1f3(6, 21);
  // The fourth number is the nodes and the fifth the milliseconds: 4000 nodes in 2 ms make 2000000
  // a second.
  EXPECT_EQ(InfoLine({3, 7, 25, 4000, 2, 12, {e2e4, e7e5, g1f3}}),
            "info depth 3 seldepth 7 score cp 25 nodes 4000 nps 2000000 hashfull 12 time 2 pv e2e4 e7e5 g1f3");
  // An iteration faster than a millisecond counts as one; the selective depth is at least the
  // depth; a proof without a table leaves out hashfull.
  EXPECT_EQ(InfoLine({1, 0, 100000 - 1, 20, 0, std::nullopt, {e2e4}}),
            "info depth 1 seldepth 1 score mate 1 nodes 20 nps 20000 time 0 pv e2e4");
  EXPECT_EQ(ProgressLine({9, 21, 3000000, 1500, 1000, g1f3, 4}),
            "info depth 9 seldepth 21 nodes 3000000 nps 2000000 hashfull 1000 time 1500 currmove g1f3 currmovenumber 4");
  EXPECT_EQ(BestMoveLine(e2e4), "bestmove e2e4");
  EXPECT_EQ(BestMoveLine(e2e4, e7e5), "bestmove e2e4 ponder e7e5");
  EXPECT_EQ(BestMoveLine(Chess::Move(52, 60, Chess::Move::Flag::PromoteToKnight)), "bestmove e7e8n");
  EXPECT_EQ(BestMoveLine(Chess::Move::InvalidMove()), "bestmove 0000");
  // Without a move to play there is nothing to ponder on, so the reply is dropped.
  EXPECT_EQ(BestMoveLine(Chess::Move::InvalidMove(), e7e5), "bestmove 0000");
}

}  // namespace
}  // namespace Uci

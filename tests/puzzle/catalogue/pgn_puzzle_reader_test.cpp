/*
 * Checks how ReadPgnPuzzles builds problems from the tags of PGN games. The mate length comes from
 * the Termination tag and the position from the FEN tag, while games with another termination are
 * listed as skipped.
 */
#include "pgn_puzzle_reader.h"

#include <gtest/gtest.h>

namespace Tools {
namespace {

TEST(PgnPuzzleReader, ResetsImpossibleCountersAndKeepsThePlayers) {
  const PgnReadResult result = ReadPgnPuzzles(R"([Event "?"]
[Site "London"]
[Date "1840.??.??"]
[White "Henry Buckle"]
[Black "NN"]
[PlyCount "17"]
[FEN "r2qkb1r/pp2nppp/3p4/2pNN1B1/2BnP3/3P4/PPP2PPP/R2bK2R w KQkq - 1 0"]
[SetUp "1"]
[Termination "mate in 2"]

1. Nf6+ gxf6 2. Bxf7# *
)", "mate_in_2.pgn");
  ASSERT_EQ(result.problems.size(), 1u);
  const SourceProblem& problem = result.problems[0];
  // The FEN tag ends in "1 0", but full moves count from 1, so both counters are reset to "0 1".
  EXPECT_EQ(problem.fen, "r2qkb1r/pp2nppp/3p4/2pNN1B1/2BnP3/3P4/PPP2PPP/R2bK2R w KQkq - 0 1");
  EXPECT_EQ(problem.mateIn, 2);
  EXPECT_EQ(problem.authors, "Henry Buckle - NN");
  EXPECT_EQ(problem.year, "1840");
  EXPECT_EQ(problem.origin, "London");
  EXPECT_TRUE(problem.fromGame) << "a game with its players";
}

TEST(PgnPuzzleReader, SplitsGamesWhoseFirstTagIsTheTermination) {
  // The study files put the Termination tag before the Event tag.
  const PgnReadResult result = ReadPgnPuzzles(R"([Termination "mate in 1"]
[Event "Back-Rank Mate #1"]
[UTCDate "2017.01.22"]
[FEN "6k1/4Rppp/8/8/8/8/5PPP/6K1 w - - 0 1"]

{ A comment. }
 *

[Termination "+300cp in 2"]
[Event "Not a mate"]
[FEN "6k1/4Rppp/8/8/8/8/5PPP/6K1 w - - 0 1"]

 *

[Termination "mate in 2"]
[Event "Black to move"]
[FEN "4r1k1/5ppp/8/8/8/8/5PPP/6K1 b - - 0 1"]

 *
)", "study.pgn");
  // Of three games the second ends in "+300cp in 2" and is skipped, so index 1 is the third game.
  ASSERT_EQ(result.problems.size(), 2u);
  EXPECT_EQ(result.problems[0].origin, "Back-Rank Mate #1");
  // With no Date tag the year comes from UTCDate, and with no Site tag the origin comes from
  // Event.
  EXPECT_EQ(result.problems[0].year, "2017");
  EXPECT_FALSE(result.problems[0].fromGame) << "a teaching position names no players";
  EXPECT_EQ(result.problems[1].mateIn, 2);
  EXPECT_EQ(result.problems[1].fen, "4r1k1/5ppp/8/8/8/8/5PPP/6K1 b - - 0 1");
  ASSERT_EQ(result.skipped.size(), 1u);
  EXPECT_EQ(result.skipped[0].reason, "not a mate in 1 to 4");
}

}  // namespace
}  // namespace Tools

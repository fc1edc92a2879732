/*
 * Checks that a mate in 2 can yield further positions with a mate in 1, by following a defence
 * other than the stored one. FindPuzzleLine first proves the parent, and its line goes to
 * SideLineMateInOne together with the positions already taken. The derived position is then proven
 * by FindPuzzleLine again.
 */
#include "mate_in_one_supply.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "catalogue_builder.h"

namespace Tools {
namespace {

// Here mateIn is the plain number of moves, so 2 means a mate in 2. The origin comes back in
// brackets in the derived problem's origin.
SourceProblem MateInTwo(const std::string& fen) {
  SourceProblem problem;
  problem.fen = fen;
  problem.mateIn = 2;
  problem.collection = "mate_in_2.pgn";
  problem.origin = "Paris";
  return problem;
}

// 1.Ra6, quiet: seven defences, each mated at once, and bxa6 2.b7# is the stored line.
constexpr const char* manyDefences = "kbK5/pp6/1P6/8/8/8/8/R7 w - - 0 1";

TEST(MateInOneSupply, AnotherDefenceGivesAMateInOneThatNoPositionOfTheLineRepeats) {
  const SourceProblem parent = MateInTwo(manyDefences);
  const LineResult proof = FindPuzzleLine(parent.fen, 2, 1'000'000);
  ASSERT_EQ(proof.fault, LineFault::None);
  const std::vector<std::string> onLine = SolverPositionsOnLine(parent.fen, proof.line);
  // A mate in 2 has two positions with the solver to move: the start and the one before the mate.
  ASSERT_EQ(onLine.size(), 2u);
  EXPECT_EQ(onLine.front(), PositionKey(parent.fen));
  EXPECT_EQ(onLine.back(), PositionKey(PositionBeforeMate(parent, proof.line).fen)) << "the fallback lies on the line";

  std::set<std::string> taken(onLine.begin(), onLine.end());
  std::set<std::string> found;
  for (int i = 0; i < 2; i++) {
    const auto derived = SideLineMateInOne(parent, proof.line, taken);
    ASSERT_TRUE(derived) << "try " << i;
    const std::string key = PositionKey(derived->fen);
    EXPECT_EQ(std::count(onLine.begin(), onLine.end(), key), 0) << derived->fen;
    const LineResult mate = FindPuzzleLine(derived->fen, 1, 1'000'000);
    EXPECT_EQ(mate.fault, LineFault::None) << derived->fen;
    // One mating move means that the derived puzzle has a single answer.
    EXPECT_EQ(mate.line.matingMoves, 1) << derived->fen;
    EXPECT_EQ(derived->mateIn, 1);
    EXPECT_EQ(derived->origin, "another defence before the mate of a mate in 2 (Paris)");
    found.insert(key);
    taken.insert(key);  // a taken position is never offered again
  }
  EXPECT_EQ(found.size(), 2u);
}

TEST(MateInOneSupply, AForcedReplyHasNoOtherDefence) {
  // Morphy - Duke Isouard: after 1.Qb8+ only Nxb8 is legal.
  const SourceProblem parent = MateInTwo("4kb1r/p2n1ppp/4q3/4p1B1/4P3/1Q6/PPP2PPP/2KR4 w k - 0 1");
  const LineResult proof = FindPuzzleLine(parent.fen, 2, 1'000'000);
  ASSERT_EQ(proof.fault, LineFault::None);
  // The taken set is empty, so an empty result can only come from the lack of another defence.
  EXPECT_FALSE(SideLineMateInOne(parent, proof.line, {}));
}

}  // namespace
}  // namespace Tools

/*
 * Checks how verified puzzles become the shipped catalogue, from identifiers and position keys to
 * the split into daily challenges and levels. Puzzles are pooled by mate length less one, so pool
 * 1 holds mates in two, and the schedule's numbers use the same scale. Allocation takes the
 * challenges out of the pools by that schedule; the levels are what remains, filtered, sorted by
 * difficulty and capped.
 */
#include "catalogue_builder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace Tools {
namespace {

TEST(ChallengeSchedule, EasierDaysComeMostOftenAndEveryKindReturnsWithinTenDays) {
  const std::vector<int> days = ChallengeSchedule(730);
  ASSERT_EQ(days.size(), 730u);
  const auto count = [&](int mateIn) { return std::count(days.begin(), days.end(), mateIn); };
  // The kinds share the days 4:3:2:1, so 730 days give 292, 219, 146 and 73. The value 0 stands
  // for a mate in one.
  EXPECT_EQ(count(0), 292);
  EXPECT_EQ(count(1), 219);
  EXPECT_EQ(count(2), 146);
  EXPECT_EQ(count(3), 73);
  // The window slides one day at a time, so the rule holds from any starting day, not just for
  // fixed blocks of ten.
  for (size_t start = 0; start + 10 <= days.size(); start++)
    EXPECT_EQ(std::set<int>(days.begin() + start, days.begin() + start + 10).size(), 4u) << "day " << start;
}

TEST(Identifiers, AreStableNineDigitNumbersThatNeverClash) {
  std::vector<int64_t> taken;
  const int64_t first = IdentifierFor("8/8/8/8/8/8/8/8 w", taken);
  EXPECT_GE(first, 100'000'000);
  EXPECT_LE(first, 999'999'999);
  // IdentifierFor adds its result to the list it is given. A fresh list shows the number depends
  // on the position, while reusing taken forces a clash.
  std::vector<int64_t> again;
  EXPECT_EQ(IdentifierFor("8/8/8/8/8/8/8/8 w", again), first) << "the same position gets the same number";
  EXPECT_NE(IdentifierFor("8/8/8/8/8/8/8/8 w", taken), first) << "a clash counts up";
}

TEST(PositionKey, IgnoresCountersAndRights) {
  // Only the placement and the side to move count: the first pair differs in rights and counters,
  // the second in the side.
  EXPECT_EQ(PositionKey("4k2r/8/8/8/8/8/8/R3K2R w KQk - 0 1"), PositionKey("4k2r/8/8/8/8/8/8/R3K2R w - - 5 30"));
  EXPECT_NE(PositionKey("4k2r/8/8/8/8/8/8/R3K2R w - - 0 1"), PositionKey("4k2r/8/8/8/8/8/8/R3K2R b - - 0 1"));
}

VerifiedPuzzle Puzzle(int mateIn, double difficulty, bool promotionTwins = false) {
  static int64_t next = 1;
  VerifiedPuzzle puzzle;
  puzzle.identifier = next++;
  puzzle.difficulty = difficulty;
  // The number of solver moves is what marks the mate length, so default moves will do.
  puzzle.line.solverMoves.resize(static_cast<size_t>(mateIn));
  puzzle.line.promotionTwins = promotionTwins;
  return puzzle;
}

TEST(AllocateCatalogue, LevelsNeverPromoteBeforeTheirLastMove) {
  VerifiedPuzzle early = Puzzle(2, 1), late = Puzzle(2, 2);
  // Both lines hold the same promotion from e7 to e8. As the first of two moves it rules the
  // puzzle out as a level; as the last it is allowed.
  early.line.solverMoves = {Chess::Move(52, 60, Chess::Move::Flag::PromoteToQueen), Chess::Move(60, 59, 0)};
  late.line.solverMoves = {Chess::Move(6, 5, 0), Chess::Move(52, 60, Chess::Move::Flag::PromoteToQueen)};
  EXPECT_TRUE(PromotesBeforeTheLastMove(early.line));
  EXPECT_FALSE(PromotesBeforeTheLastMove(late.line));

  std::array<std::vector<VerifiedPuzzle>, groupCount> pools;
  pools[1] = {early, late};
  const ShippedCatalogue shipped = AllocateCatalogue(pools, 1, {100, 100, 100, 100});
  ASSERT_EQ(shipped.groups[1].size(), 1u);
  EXPECT_EQ(shipped.groups[1][0].identifier, late.identifier);
  EXPECT_EQ(shipped.earlyPromotionsLeftOut[1], 1);
}

TEST(AllocateCatalogue, ChallengesAreTakenOutOfTheLevelsAndFollowTheSchedule) {
  std::array<std::vector<VerifiedPuzzle>, groupCount> pools;
  for (int g = 0; g < groupCount; g++)
    for (int i = 0; i < 30; i++) pools[g].push_back(Puzzle(g + 1, 30 - i, g == 1 && i < 20));
  const ShippedCatalogue shipped = AllocateCatalogue(pools, 20, {10, 100, 100, 100});

  const std::vector<int> schedule = ChallengeSchedule(20);
  ASSERT_EQ(shipped.challenges.size(), 20u);
  std::set<int64_t> challengeIds;
  for (size_t day = 0; day < shipped.challenges.size(); day++) {
    const VerifiedPuzzle& challenge = shipped.challenges[day];
    EXPECT_EQ(static_cast<int>(challenge.line.solverMoves.size()) - 1, schedule[day]);
    EXPECT_FALSE(challenge.line.promotionTwins) << "a challenge compares the promotion piece too";
    challengeIds.insert(challenge.identifier);
  }
  EXPECT_EQ(shipped.groups[0].size(), 10u) << "capped";
  // Six of the 20 days take a mate in two, so 30 - 6 = 24 remain, below the cap of 100. Puzzles
  // with promotion twins stay available as levels.
  EXPECT_EQ(shipped.groups[1].size(), 24u);
  for (const auto& group : shipped.groups) {
    EXPECT_TRUE(std::is_sorted(group.begin(), group.end(), [](const auto& a, const auto& b) { return a.difficulty < b.difficulty; }));
    for (const VerifiedPuzzle& level : group) EXPECT_FALSE(challengeIds.count(level.identifier)) << "shown twice";
  }
}

}  // namespace
}  // namespace Tools

#include "puzzle/rating/rated_puzzles.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/core/assets_folder.h"
#include "puzzle/catalogue/catalogue_files.h"

namespace Chess::Game {
namespace {

std::vector<RatedPuzzle> Puzzles() {
  return {{0, 0, 11, 900}, {0, 1, 12, 1000}, {1, 0, 21, 1400}, {1, 1, 22, 1600}, {2, 0, 31, 1600}, {3, 0, 41, 2000}};
}

TEST(ChooseRatedPuzzle, PicksTheNearestUnsolvedFromAnyGroup) {
  struct Case {
    double player;
    std::set<std::int64_t> solved;
    std::int64_t chosen;
  };
  const Case cases[] = {
      {1500, {}, 21},                       // 1400 and 1600 are as near: the easier
      {1610, {}, 22},                       // two at 1600: the earlier group
      {1610, {22}, 31},                     // the solved one is passed over for its twin in mate in 3
      {1990, {}, 41},                       // from the deepest group
      {1990, {41, 22, 31}, 21},             // the nearest unsolved, however far
      {1000, {11, 12, 21, 22, 31, 41}, 12}, // all solved: the nearest again
  };
  for (const Case& c : cases) {
    const auto chosen =
        ChooseRatedPuzzle(Puzzles(), c.player, [&](const RatedPuzzle& p) { return c.solved.count(p.identifier) > 0; });
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->identifier, c.chosen) << "player " << c.player << ", " << c.solved.size() << " solved";
  }
  EXPECT_FALSE(ChooseRatedPuzzle({}, 1500, [](const RatedPuzzle&) { return false; }).has_value());
}

// The shipped ratings reach every level of every group, so rated play can choose from them all.
TEST(ShippedPuzzleRatings, RateEveryLevel) {
  const LevelData levels = LoadLevelData(Platform::AssetsFolder());
  const std::vector<RatedPuzzle> rated = RatedLevels(levels, LoadPuzzleRatings(Platform::AssetsFolder()));
  size_t total = 0;
  for (const Mate& mate : levels.mates) total += mate.levels.size();
  EXPECT_EQ(rated.size(), total);
  const RatedPuzzle& last = rated.back();
  EXPECT_EQ(last.group, 3);
  EXPECT_EQ(last.level, static_cast<int>(levels.mates[3].levels.size()) - 1);
  EXPECT_GT(last.rating, rated.front().rating);
}

}  // namespace
}  // namespace Chess::Game

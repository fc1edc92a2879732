/*
 * Tests the tallies that combine the level catalogue, a solved test and the attempt record into
 * totals per group and per theme. The fixture fills the record through AttemptEnded and keeps one
 * level solved outside it, so solved and attempted can be told apart from the record's own
 * attempts and wins. Group tallies go by position in the catalogue, while theme tallies find a
 * level's tags through its identifier.
 */
#include "puzzle/stats/play_tallies.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "platform/fakes/fixed_device_clock.h"
#include "platform/fakes/in_memory_storage.h"

namespace Chess::Game {
namespace {

// Two groups: 11, 12, 13 and 21, 22 (22 untagged). Solved before the record began: level 0 of group
// 0 (stars, never attempted since). The record: level 1 failed twice then won, level 2 failed,
// level 0 of group 1 won at once.
class Tallies : public testing::Test {
 protected:
  void SetUp() override {
    record.AttemptEnded({0, 1, false});
    record.AttemptEnded({0, 1, false});
    record.AttemptEnded({0, 1, true});
    record.AttemptEnded({0, 2, false});
    record.AttemptEnded({1, 0, true});
  }
  // A level counts as solved from either source. The record gives null for a level it has no
  // attempts for, hence the check before reading wins. The lambda holds the fixture's pointer, so
  // it must not outlive the test.
  SolvedTest Solved() const {
    return [this](int group, int level) {
      const LevelAttempts* attempts = record.Of(group, level);
      return solvedBefore.contains({group, level}) || (attempts && attempts->wins > 0);
    };
  }

  CatalogueIdentifiers levels{{11, 12, 13}, {21, 22}};
  std::set<std::pair<int, int>> solvedBefore{{0, 0}};
  Platform::Fakes::InMemorySaveBackend saves;
  Platform::Fakes::FixedDeviceClock clock{Platform::DateTime{}};
  AttemptRecord record{saves, clock};
};

TEST_F(Tallies, PerGroupSolvedAttemptedAndTheRecordsAttempts) {
  // In group 0, level 0 is solved without a recorded attempt, yet it counts as attempted: 3
  // attempted, but 3 + 1 = 4 attempts from levels 1 and 2 alone.
  EXPECT_EQ(TallyGroups(levels, Solved(), record),
            (std::vector<GroupTally>{{0, {.levels = 3, .solved = 2, .attempted = 3, .attempts = 4, .wins = 1}},
                                     {1, {.levels = 2, .solved = 1, .attempted = 1, .attempts = 1, .wins = 1}}}));
}

TEST_F(Tallies, PerThemeInTheTaggersOrderLeavingOutUnusedTags) {
  // 22 is untagged.
  const TagsByIdentifier tags{{11, {"key-quiet", "mate-by-queen", "back-rank"}},
                              {12, {"key-check", "mate-by-rook", "back-rank"}},
                              {13, {"key-quiet", "mate-by-knight", "smothered"}},
                              {21, {"key-capture", "mate-by-queen"}}};
  const std::vector<ThemeTally> themes = TallyThemes(levels, tags, Solved(), record);
  std::vector<std::string> order;
  for (const ThemeTally& theme : themes) order.push_back(theme.tag);
  // This is not the order of first appearance: back-rank is the third tag of level 11 but comes
  // last here, after smothered from level 13.
  EXPECT_EQ(order, (std::vector<std::string>{"key-quiet", "key-check", "key-capture", "mate-by-queen",
                                             "mate-by-rook", "mate-by-knight", "smothered", "back-rank"}));
  const auto of = [&](const std::string& tag) {
    for (const ThemeTally& theme : themes)
      if (theme.tag == tag) return theme.tally;
    // A missing tag gives an empty tally, which fails the comparisons below because they expect at
    // least one level.
    return PlayTally{};
  };
  // 11 solved before, 13 failed once.
  EXPECT_EQ(of("key-quiet"), (PlayTally{.levels = 2, .solved = 1, .attempted = 2, .attempts = 1, .wins = 0}));
  // 11 and 12 (two failures, then a win).
  EXPECT_EQ(of("back-rank"), (PlayTally{.levels = 2, .solved = 2, .attempted = 2, .attempts = 3, .wins = 1}));
  // 11 adds a solved level with no attempts, and 21 adds one attempt that won. A level counts
  // under each of its tags, so theme totals overlap.
  EXPECT_EQ(of("mate-by-queen"), (PlayTally{.levels = 2, .solved = 2, .attempted = 2, .attempts = 1, .wins = 1}));
  EXPECT_EQ(of("smothered"), (PlayTally{.levels = 1, .solved = 0, .attempted = 1, .attempts = 1, .wins = 0}));
}

TEST(CatalogueIdentifiers, AreEachRecordsFirstField) {
  LevelData data;
  // Just the number before the first comma matters, sign included, so the rest of a record need
  // not be a real position.
  data.mates = {{{"965927858,6k1/8/8/8/8/8/8/K6R w - - 0 1,1,2,3"}}, {{"7,fen", "-3,fen"}}};
  EXPECT_EQ(IdentifiersOf(data), (CatalogueIdentifiers{{965927858}, {7, -3}}));
}

}  // namespace
}  // namespace Chess::Game

#include "puzzle/runs/level_tags.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/assets_folder.h"
#include "puzzle/catalogue/catalogue_files.h"
#include "puzzle/catalogue/motif_tags.h"
#include "puzzle/rating/rated_puzzles.h"
#include "support/scoped_data_folder.h"

namespace Chess::Game {
namespace {

TEST(LevelTags, ReadsTheLinesAndLeavesOutWhatIsNoRecord) {
  ScopedDataFolder folder;
  std::filesystem::create_directories(folder.Path() / "levels");
  std::ofstream(folder.Path() / "levels" / "tags.tsv") << "# a comment\n"
                                                          "12\tkey-check mate-by-rook back-rank\n"
                                                          "x7\tkey-quiet\n"
                                                          "13\t\n"
                                                          "14 key-quiet\n";
  const auto tags = LoadLevelTags(folder.Path());
  ASSERT_EQ(tags.size(), 2u);
  EXPECT_EQ(tags.at(12), (std::vector<std::string>{"key-check", "mate-by-rook", "back-rank"}));
  EXPECT_TRUE(tags.at(13).empty());
  EXPECT_TRUE(LoadLevelTags(folder.Path() / "none").empty());
}

TEST(LevelTags, EveryShippedLevelHasTagsARatingAndAReadableName) {
  const std::filesystem::path assets = Platform::AssetsFolder();
  const auto tags = LoadLevelTags(assets);
  const LevelData levels = LoadLevelData(assets);
  const std::vector<RatedPuzzle> rated = RatedLevels(levels, LoadPuzzleRatings(assets));
  size_t count = 0;
  for (const auto& group : levels.mates) count += group.levels.size();
  EXPECT_EQ(rated.size(), count) << "every level takes part in the runs";
  for (const RatedPuzzle& puzzle : rated) EXPECT_TRUE(tags.contains(puzzle.identifier)) << puzzle.identifier;
  for (const std::string& tag : AllMotifTags()) {
    const std::string name = ThemeName(tag);
    EXPECT_FALSE(name.empty());
    EXPECT_EQ(name.find('-'), std::string::npos) << name;
    EXPECT_TRUE(name[0] >= 'A' && name[0] <= 'Z') << name;
  }
  EXPECT_EQ(ThemeName("key-quiet"), "Quiet key");
  EXPECT_EQ(ThemeName("mate-by-knight"), "Knight mate");
  EXPECT_EQ(ThemeName("back-rank"), "Back rank");
}

}  // namespace
}  // namespace Chess::Game

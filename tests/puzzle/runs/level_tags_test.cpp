/*
 * Checks that LevelTags takes the well-formed records from a small file written here, and that the
 * shipped levels, their ratings and their tags fit together. The second test joins the three by
 * puzzle identifier.
 */
#include "puzzle/catalogue/level_tags.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/assets_folder.h"
#include "puzzle/catalogue/catalogue_files.h"
#include "puzzle/rating/rated_puzzles.h"
#include "support/scoped_data_folder.h"

namespace Chess::Game {
namespace {

TEST(LevelTags, ReadsTheLinesAndLeavesOutWhatIsNoRecord) {
  ScopedDataFolder folder;
  std::filesystem::create_directories(folder.Path() / "levels");
  // The temporary stream closes at the end of this statement, so the whole file is written before
  // Load reads it.
  std::ofstream(folder.Path() / "levels" / "tags.tsv") << "# a comment\n"
                                                          "12\tkey-check mate-by-rook back-rank\n"
                                                          "x7\tkey-quiet\n"
                                                          "13\t\n"
                                                          "14 key-quiet\n";
  const LevelTags tags = LevelTags::Load(folder.Path());
  ASSERT_EQ(tags.ByIdentifier().size(), 2u);
  EXPECT_EQ(tags.Of(12), (std::vector<std::string>{"key-check", "mate-by-rook", "back-rank"}));
  EXPECT_TRUE(tags.Of(13).empty());
  EXPECT_EQ(tags.Words("back-rank"), "back-rank") << "a tag without a name shows as itself";
  EXPECT_TRUE(LevelTags::Load(folder.Path() / "none").ByIdentifier().empty());
}

TEST(LevelTags, EveryShippedLevelTakesPartInTheRunsWithTagsAndARating) {
  const std::filesystem::path assets = Platform::AssetsFolder();
  const LevelTags tags = LevelTags::Load(assets);
  const LevelData levels = LoadLevelData(assets);
  const std::vector<RatedPuzzle> rated = RatedLevels(levels, LoadPuzzleRatings(assets));
  size_t count = 0;
  for (const auto& group : levels.mates) count += group.levels.size();
  EXPECT_EQ(rated.size(), count) << "every level takes part in the runs";
  // The equal counts above mean that going through the rated puzzles covers the levels too.
  for (const RatedPuzzle& puzzle : rated) EXPECT_TRUE(tags.ByIdentifier().contains(puzzle.identifier)) << puzzle.identifier;
}

}  // namespace
}  // namespace Chess::Game

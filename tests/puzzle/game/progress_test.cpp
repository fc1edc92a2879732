#include "platform/storage/save_store.h"
#include "puzzle/game/game_story.h"

namespace Chess::Game {
namespace {

class Progress : public GameStory {};

TEST_F(Progress, AFirstRunCreatesOneOpenLevelPerGroupAndStoresIt) {
  ASSERT_EQ(game->mateSaveData.size(), 2u);
  EXPECT_EQ(game->mateSaveData[0].activeLevels, 1);
  EXPECT_EQ(game->mateSaveData[0].levelsData.size(), 5u);
  EXPECT_EQ(game->mateSaveData[1].levelsData.size(), 3u);
  Platform::SaveStore store("SAVE_FILE_KEY", saves);
  ASSERT_TRUE(store.Load());
  EXPECT_TRUE(store.HasKey("MATE_DATA_KEY "));
  EXPECT_FALSE(store.HasKey("MATE_DATA_KEY")) << "the key ends with a space";
}

TEST_F(Progress, SurvivesARestart) {
  StartPuzzle(0, 0);
  Play("a1a8");
  game->currentSelectedLevel = 2;
  game->bookMarkCurrentLevel();
  Build();  // the old controller saves when it goes, the new one loads
  EXPECT_EQ(game->mateSaveData[0].levelsData[0].stars, 3);
  EXPECT_EQ(game->mateSaveData[0].activeLevels, 2);
  EXPECT_TRUE(game->isLevelBookMarked(0, 2));
}

TEST_F(Progress, BookmarksToggleInTheOrderTheyWereSet) {
  game->currentSelectedMate = 0;
  for (int level : {3, 2, 3}) {
    game->currentSelectedLevel = level;
    game->bookMarkCurrentLevel();
  }
  EXPECT_EQ(game->mateSaveData[0].bookmarkedList, std::vector<int32_t>{2});
  EXPECT_FALSE(game->isLevelBookMarked(0, 3));
  EXPECT_TRUE(game->isLevelBookMarked(0, 2));
}

TEST_F(Progress, AGrownCatalogueGetsItsNewLevelRecordsWhenTheGroupIsShown) {
  LevelData grown = StoryCatalogue();
  for (int i = 0; i < 10; i++) grown.mates[1].levels.push_back(grown.mates[1].levels[0]);
  Build(grown);
  const int writes = saves.writes;
  EXPECT_EQ(game->getCurrentStarsCount(1), 0);
  EXPECT_EQ(game->mateSaveData[1].levelsData.size(), 13u);
  EXPECT_EQ(saves.writes, writes + 1);
  game->getCurrentStarsCount(1);
  EXPECT_EQ(saves.writes, writes + 1) << "saved only when records were added";
}

TEST_F(Progress, TheDeveloperResetRemovesOnlyTheGamesOwnData) {
  preferences.SetInt("Rated", 1);
  preferences.SetInt("someone else's", 7);
  saves.files["unrelated"] = {};
  game->DeleteSaveDataEditor();
  EXPECT_FALSE(saves.files.contains("SAVE_FILE_KEY"));
  EXPECT_TRUE(saves.files.contains("unrelated"));
  EXPECT_FALSE(preferences.HasKey("Rated"));
  EXPECT_TRUE(preferences.HasKey("someone else's"));
}

}  // namespace
}  // namespace Chess::Game

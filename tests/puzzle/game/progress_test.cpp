/*
 * Checks what the controller remembers between runs: stars, open levels and bookmarks. The fake
 * storage belongs to the fixture and outlives each controller, so calling Build again acts as a
 * restart: the old controller is destroyed, and the new one reads what was left behind. The reset
 * tests depend on that order, because destruction normally saves.
 */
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
  // A second store over the same backend shows that the data was written, not just held in memory.
  Platform::SaveStore store("SAVE_FILE_KEY", saves);
  ASSERT_TRUE(store.Load());
  EXPECT_TRUE(store.HasKey("MATE_DATA_KEY "));
  EXPECT_FALSE(store.HasKey("MATE_DATA_KEY")) << "the key ends with a space";
}

TEST_F(Progress, SurvivesARestart) {
  StartPuzzle(0, 0);
  Play("a1a8");
  // Bookmarking acts on the selected group and level; the group is still 0 from StartPuzzle.
  game->currentSelectedLevel = 2;
  game->bookMarkCurrentLevel();
  Build();  // the old controller saves when it goes, the new one loads
  EXPECT_EQ(game->mateSaveData[0].levelsData[0].stars, 3);
  EXPECT_EQ(game->mateSaveData[0].activeLevels, 2);
  EXPECT_TRUE(game->isLevelBookMarked(0, 2));
}

TEST_F(Progress, BookmarksToggleInTheOrderTheyWereSet) {
  game->setGame(Game_ID::Checkmate_Puzzle);
  game->currentSelectedMate = 0;
  // The list goes from 3 to 3, 2 and then to 2, as the second 3 removes the first.
  for (int level : {3, 2, 3}) {
    game->currentSelectedLevel = level;
    game->bookMarkCurrentLevel();
  }
  EXPECT_EQ(game->mateSaveData[0].bookmarkedList, std::vector<int32_t>{2});
  EXPECT_FALSE(game->isLevelBookMarked(0, 3));
  EXPECT_TRUE(game->isLevelBookMarked(0, 2));
}

TEST_F(Progress, OnlyAPuzzleCanBeBookmarked) {
  StartPuzzle(1, 2);
  const std::vector<SaveData::MateSaveDate> before = game->mateSaveData;
  daily.challenges = {{0, "1,6k1/5ppp/8/8/8/8/8/RR5K w - - 0 1"}};
  // Group -1 has no save record, so bookmarking must not use it as an index.
  game->startDailyChallenge(0);  // group -1
  game->bookMarkCurrentLevel();
  game->setGame(Game_ID::Normal_Play);
  game->SetMode(Modes::Player_Vs_Player);
  game->NewGame(GameManager::PlayerType::Human, GameManager::PlayerType::Human);
  // Now the group is valid, so only the kind of game can stop the bookmark.
  game->setMate(1);  // left from the puzzle before
  game->bookMarkCurrentLevel();
  EXPECT_EQ(game->mateSaveData, before);
}

TEST_F(Progress, AGrownCatalogueGetsItsNewLevelRecordsWhenTheGroupIsShown) {
  LevelData grown = StoryCatalogue();
  // The fixture's first controller stored three records for this group; ten more levels call for
  // 13.
  for (int i = 0; i < 10; i++) grown.mates[1].levels.push_back(grown.mates[1].levels[0]);
  Build(grown);
  // Counted after Build, so that writes made while swapping controllers are left out.
  const int writes = saves.writes;
  EXPECT_EQ(game->getCurrentStarsCount(1), 0);
  EXPECT_EQ(game->mateSaveData[1].levelsData.size(), 13u);
  EXPECT_EQ(saves.writes, writes + 1);
  game->getCurrentStarsCount(1);
  EXPECT_EQ(saves.writes, writes + 1) << "saved only when records were added";
}

TEST_F(Progress, TheDeveloperResetRemovesOnlyTheGamesOwnDataAndStaysAReset) {
  StartPuzzle(0, 0);
  Play("a1a8");
  Seconds(0.5f);  // the win is saved
  const char* const ownFiles[] = {"SAVE_FILE_KEY", "Chess Save", "Daily Challenge Key", "Currency",
                                  "Game_Helper_Data", "Sound"};
  // Every owned name is planted, so its absence later proves a removal. The unrelated entries show
  // that the stores are not simply emptied.
  for (const char* name : ownFiles) saves.files[name] = {};
  for (const char* key : {"Rated", "Interstitial Show Count", "Followed on insta"}) preferences.SetInt(key, 1);
  preferences.SetInt("someone else's", 7);
  saves.files["unrelated"] = {};

  game->DeleteSaveDataEditor();
  // Destruction must not write the old progress back after a reset, or the save file would
  // reappear.
  game.reset();  // the game quits
  for (const char* name : ownFiles) EXPECT_FALSE(saves.files.contains(name)) << name;
  for (const char* key : {"Rated", "Interstitial Show Count", "Followed on insta"})
    EXPECT_FALSE(preferences.HasKey(key)) << key;
  EXPECT_TRUE(saves.files.contains("unrelated"));
  EXPECT_TRUE(preferences.HasKey("someone else's"));

  Build();
  EXPECT_EQ(game->mateSaveData[0].activeLevels, 1);
  EXPECT_EQ(game->mateSaveData[0].levelsData[0].stars, 0);
}

TEST_F(Progress, AfterAResetNewProgressIsKept) {
  StartPuzzle(0, 0);
  Play("a1a8");
  // Resetting holds back the save of old progress, but what is earned afterwards must be stored
  // again.
  game->DeleteSaveDataEditor();
  EXPECT_EQ(game->mateSaveData[0].levelsData[0].stars, 0) << "the progress in play is reset too";
  StartPuzzle(0, 1);
  Play("f1f8");
  game->currentSelectedLevel = 3;
  game->bookMarkCurrentLevel();
  // The new controller can know of the second win and the bookmark only if the old one saved them.
  Build();
  EXPECT_EQ(game->mateSaveData[0].levelsData[0].stars, 0);
  EXPECT_EQ(game->mateSaveData[0].levelsData[1].stars, 3);
  EXPECT_TRUE(game->isLevelBookMarked(0, 3));
}

}  // namespace
}  // namespace Chess::Game

/*
 * Follows the player's progress from the level records in memory to the save file and back. The
 * stories change progress by playing or bookmarking, or by writing a file themselves, then call
 * Build() to stand for a restart on the same fake storage. Because a controller saves as it goes,
 * the moment it is destroyed matters: a story that stores its own file must drop the old game
 * first. The last two stories cover the reset, which has to survive that closing save without
 * blocking later ones.
 */
#include "platform/storage/save_store.h"
#include "puzzle/game/game_story.h"

namespace Chess::Game {
namespace {

class Progress : public GameStory {};

// The fresh records are what a start without a file makes again, so nothing is written until they
// change: the whole catalogue's records are half a megabyte.
TEST_F(Progress, AFirstRunCreatesOneOpenLevelPerGroupAndStoresItOnceItChanges) {
  ASSERT_EQ(game->mateSaveData.size(), 2u);
  EXPECT_EQ(game->mateSaveData[0].activeLevels, 1);
  EXPECT_EQ(game->mateSaveData[0].levelsData.size(), 5u);
  EXPECT_EQ(game->mateSaveData[1].levelsData.size(), 3u);
  EXPECT_FALSE(saves.files.contains("SAVE_FILE_KEY"));
  Build();  // a start and a quit with nothing changed
  EXPECT_FALSE(saves.files.contains("SAVE_FILE_KEY"));
  EXPECT_EQ(game->mateSaveData[1].levelsData.size(), 3u);

  StartPuzzle(0, 0);
  Play("a1a8");
  Seconds(0.5f);  // the win is saved
  Platform::SaveStore store("SAVE_FILE_KEY", saves);
  ASSERT_TRUE(store.Load());
  EXPECT_TRUE(store.HasKey("MATE_DATA_KEY "));
  EXPECT_FALSE(store.HasKey("MATE_DATA_KEY")) << "the key ends with a space";
}

TEST_F(Progress, SurvivesARestart) {
  StartPuzzle(0, 0);
  Play("a1a8");
  // The bookmark goes to the selected level, which the win has already moved, so level 2 is chosen
  // by hand.
  game->currentSelectedLevel = 2;
  game->bookMarkCurrentLevel();
  Build();  // the old controller saves when it goes, the new one loads
  EXPECT_EQ(game->mateSaveData[0].levelsData[0].stars, 3);
  // Winning level 0 was enough to open level 1, hence two.
  EXPECT_EQ(game->mateSaveData[0].activeLevels, 2);
  EXPECT_TRUE(game->isLevelBookMarked(0, 2));
}

TEST_F(Progress, BookmarksToggleInTheOrderTheyWereSet) {
  game->setGame(Game_ID::Checkmate_Puzzle);
  game->currentSelectedMate = 0;
  // 3 is added, 2 is added, then the second 3 takes the first one out again, which leaves only 2.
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
  // A copy of all the records, so that a bookmark landing in another group or level would show as
  // well.
  const std::vector<SaveData::MateSaveDate> before = game->mateSaveData;
  daily.challenges = {{0, "1,6k1/5ppp/8/8/8/8/8/RR5K w - - 0 1"}};
  game->startDailyChallenge(0);  // group -1
  game->bookMarkCurrentLevel();
  game->setGame(Game_ID::Normal_Play);
  game->SetMode(Modes::Player_Vs_Player);
  game->NewGame(GameManager::PlayerType::Human, GameManager::PlayerType::Human);
  game->setMate(1);  // left from the puzzle before
  game->bookMarkCurrentLevel();
  EXPECT_EQ(game->mateSaveData, before);
}

TEST_F(Progress, AGrownCatalogueGetsItsNewLevelRecordsWhenTheGroupIsShown) {
  game->saveData();  // the records of the catalogue before the update
  LevelData grown = StoryCatalogue();
  for (int i = 0; i < 10; i++) grown.mates[1].levels.push_back(grown.mates[1].levels[0]);
  Build(grown);
  // Counted after the build, so that writes made while starting up do not blur the difference
  // below.
  const int writes = saves.writes;
  // Asking for the stars is what adds the missing records, so this call has to come before the
  // size check: 3 stored levels and 10 new ones make 13.
  EXPECT_EQ(game->getCurrentStarsCount(1), 0);
  EXPECT_EQ(game->mateSaveData[1].levelsData.size(), 13u);
  EXPECT_EQ(saves.writes, writes + 1);
  game->getCurrentStarsCount(1);
  EXPECT_EQ(saves.writes, writes + 1) << "saved only when records were added";
}

// Indices in a save the catalogue does not reach: a catalogue that lost levels since (an update,
// or damaged lines the loader skipped), or a crafted file. The group button plays level
// activeLevels - 1 and the bookmark list plays each bookmarked level, so every stored index must be
// fitted to the catalogue before either can be pressed.
struct StoredIndexCase {
  const char* story;
  int32_t activeLevels;
  std::vector<int32_t> bookmarks;
  // Given to each stored level of the group, not to one of them.
  int32_t stars;
  int levelsInCatalogue;
  int32_t fittedActiveLevels;
  std::vector<int32_t> fittedBookmarks;
  int32_t fittedStars;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the case
// type. Without it a failing case may be printed as raw bytes.
void PrintTo(const StoredIndexCase& c, std::ostream* out) { *out << c.story; }

class StoredIndices : public Progress, public testing::WithParamInterface<StoredIndexCase> {
 protected:
  // Must run while no game is alive, as a controller's closing save could replace this file. A
  // failed ASSERT leaves only this helper, not the test that called it.
  void StoreProgress(const std::vector<SaveData::MateSaveDate>& progress) {
    Platform::SaveStore store("SAVE_FILE_KEY", saves);
    store.AddSerialized("MATE_DATA_KEY ", progress);
    ASSERT_TRUE(store.Save());
  }
};

TEST_P(StoredIndices, AreFittedToTheCatalogueSoEveryButtonPlaysALevel) {
  const StoredIndexCase& c = GetParam();
  // Taken from the fresh game, so group 0 starts with records for all five levels even where the
  // catalogue is cut shorter below.
  std::vector<SaveData::MateSaveDate> stored = game->mateSaveData;
  stored[0].activeLevels = c.activeLevels;
  stored[0].bookmarkedList = c.bookmarks;
  for (SaveData::LevelSaveData& level : stored[0].levelsData) level.stars = c.stars;
  game.reset();
  StoreProgress(stored);
  LevelData shorter = StoryCatalogue();
  shorter.mates[0].levels.resize(c.levelsInCatalogue);
  Build(shorter);

  const SaveData::MateSaveDate& group = game->mateSaveData[0];
  EXPECT_EQ(group.activeLevels, c.fittedActiveLevels);
  EXPECT_EQ(group.bookmarkedList, c.fittedBookmarks);
  // The sum shows both the clamping and the cut: in the first case 3 stars on 2 remaining levels
  // give 6, although five records were stored.
  EXPECT_EQ(game->getCurrentStarsCount(0), c.fittedStars * c.levelsInCatalogue);

  StartPuzzle(0, group.activeLevels - 1);  // the group button
  EXPECT_EQ(game->currentPlayedLevelData, shorter.mates[0].levels[c.fittedActiveLevels - 1]);
  for (const int32_t level : group.bookmarkedList) {
    StartPuzzle(0, level);
    EXPECT_EQ(game->currentPlayedLevelData, shorter.mates[0].levels[level]);
  }
  // Quitting gives the controller its chance to save, and the file must still hold the unfitted
  // values afterwards. The reference to the group is dead from here on.
  game.reset();
  Platform::SaveStore file("SAVE_FILE_KEY", saves);
  ASSERT_TRUE(file.Load());
  EXPECT_EQ(file.GetDeserialized<std::vector<SaveData::MateSaveDate>>("MATE_DATA_KEY "), stored)
      << "fitting alone rewrites nothing";
}

// In the first case five open levels shrink to 2, and of the bookmarks 4, 1 and 3 only 1 lies
// within 0 to 1. In the fifth, 99999 and -1 are dropped while 2 and 0 keep their order. An open
// count below one becomes 1, so the group button never asks for level -1.
INSTANTIATE_TEST_SUITE_P(
    Saves, StoredIndices,
    testing::Values(
        StoredIndexCase{"every level open in a catalogue that lost three", 5, {4, 1, 3}, 3, 2, 2, {1}, 3},
        StoredIndexCase{"no level open", 0, {}, 0, 5, 1, {}, 0},
        StoredIndexCase{"a negative count", -7, {}, 0, 5, 1, {}, 0},
        StoredIndexCase{"far more open than there are", 99999, {}, 0, 5, 5, {}, 0},
        StoredIndexCase{"bookmarks outside the group", 2, {99999, -1, 2, 0}, 0, 5, 2, {2, 0}, 0},
        StoredIndexCase{"stars beyond three", 1, {}, 99999, 5, 1, {}, 3},
        StoredIndexCase{"stars below none", 1, {}, -4, 5, 1, {}, 0}),
    StoryName<StoredIndexCase>);

TEST_F(Progress, TheDeveloperResetRemovesOnlyTheGamesOwnDataAndStaysAReset) {
  StartPuzzle(0, 0);
  Play("a1a8");
  Seconds(0.5f);  // the win is saved
  const char* const ownFiles[] = {"SAVE_FILE_KEY", "Chess Save", "Daily Challenge Key", "Currency",
                                  "Game_Helper_Data", "Sound"};
  // Creates an entry under each name, so the removal is tested also for files this run would not
  // have written.
  for (const char* name : ownFiles) saves.files[name] = {};
  for (const char* key : {"Rated", "Interstitial Show Count", "Followed on insta"}) preferences.SetInt(key, 1);
  preferences.SetInt("someone else's", 7);
  saves.files["unrelated"] = {};

  game->DeleteSaveDataEditor();
  // The closing save must not bring the removed file back, so the checks come after the quit.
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
  game->DeleteSaveDataEditor();
  EXPECT_EQ(game->mateSaveData[0].levelsData[0].stars, 0) << "the progress in play is reset too";
  // Fresh progress on another level tells the two apart after the restart: level 0 must have
  // stayed reset while level 1 keeps its stars.
  StartPuzzle(0, 1);
  Play("f1f8");
  game->currentSelectedLevel = 3;
  game->bookMarkCurrentLevel();
  Build();
  EXPECT_EQ(game->mateSaveData[0].levelsData[0].stars, 0);
  EXPECT_EQ(game->mateSaveData[0].levelsData[1].stars, 3);
  EXPECT_TRUE(game->isLevelBookMarked(0, 3));
}

}  // namespace
}  // namespace Chess::Game

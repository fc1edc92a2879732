/*
 * Checks what the group list shows for saved progress and where its taps lead. Progress is written
 * into the game before ShowList, because the entries are read at each showing. The plain fixture
 * has no level pages, so a tap on an entry starts a game, while MateScreenWithLevelPages registers
 * that screen and the same tap opens it.
 */
#include <gtest/gtest.h>

#include "mate_screen_scene.h"

namespace Kora {
namespace {

using MateScreenTest = MateScreenScene;

TEST_F(MateScreenTest, OneEntryPerGroupWithItsOpenLevels) {
  game->mateSaveData[1].activeLevels = 13;
  ShowList();
  // The point is given from the bottom of the canvas, 258 below its top edge and halfway across a
  // width of 540.
  EXPECT_TRUE(Runtime::Ui::CanvasesBlockPointerAt(scene, {270.0f, 960.0f - 258.0f})) << "the board takes the pointer between the first cards";
  ASSERT_EQ(mates.container->ChildCount(), 4);
  for (int group = 0; group < 4; ++group) {
    SCOPED_TRACE(group);
    EXPECT_EQ(Entry(group).Name(), std::to_string(group));
    EXPECT_EQ(TextOf(group, "Title"), "Mate " + std::to_string(group + 1));
    // The newest active level is not counted as done, so 13 active levels read as 12, and an
    // untouched group reads 0.
    const int opened = group == 1 ? 12 : 0;
    EXPECT_EQ(TextOf(group, "Progress"), std::to_string(opened) + " / " + std::to_string(game->getTotalLevelsCount(group)));
  }
}

TEST_F(MateScreenTest, ProgressIsReadAgainOnEveryShowing) {
  ShowList();
  screens->Back();
  Seconds(0.5f);
  game->mateSaveData[3].activeLevels = 8;
  ShowList();
  const std::string count = "7 / " + std::to_string(game->getTotalLevelsCount(3));
  EXPECT_EQ(TextOf(3, "Progress"), count);

  // Mastered levels follow the count, once there are any.
  screens->Back();
  Seconds(0.5f);
  game->mateSaveData[3].levelsData[2].mastered = true;
  // Levels 2 and 6 both lie within the seven done, and the text gives their number, not their
  // indices.
  game->mateSaveData[3].levelsData[6].mastered = true;
  ShowList();
  EXPECT_EQ(TextOf(3, "Progress"), count + "  \u00b7  2 mastered");
}

TEST_F(MateScreenTest, ThePlayButtonStartsTheGroupsCurrentLevel) {
  game->mateSaveData[2].activeLevels = 5;
  ShowList();
  Tap(Part(2, "Play"));
  EXPECT_EQ(game->currentSelectedMate, 2);
  // Five active levels make index 4 the current one.
  EXPECT_EQ(game->currentSelectedLevel, 4);
  EXPECT_EQ(game->currentPlayedLevelData, game->settings.levelData.mates[2].levels[4]);
  EXPECT_TRUE(game->isPlaying);
  EXPECT_EQ(screens->CurrentScreenId(), "game");
  EXPECT_TRUE(fakes.adverts.bannerVisible);
  // Once by the level's loading and once more by the entry.
  EXPECT_EQ(LevelStarts(), 2);
}

TEST_F(MateScreenTest, ADoubleTapOnPlayStartsOneGame) {
  ShowList();
  Tap(Part(0, "Play"));
  Tap(Part(0, "Play"));
  // One start records two events, so a second game would have raised the count to four.
  EXPECT_EQ(LevelStarts(), 2);
}

// Until the level pages are a screen, a tap on the entry starts the current level too, and there is
// no bookmark button that would lead nowhere.
TEST_F(MateScreenTest, WithoutLevelPagesATapOnTheEntryStartsTheCurrentLevel) {
  game->mateSaveData[1].activeLevels = 3;
  ShowList();
  EXPECT_FALSE(Part(1, "Bookmarks").ActiveInHierarchy());
  Tap(Part(1, "Title"));
  EXPECT_EQ(game->currentSelectedMate, 1);
  EXPECT_EQ(game->currentSelectedLevel, 2);
  EXPECT_EQ(screens->CurrentScreenId(), "game");
}

class MateScreenWithLevelPages : public MateScreenScene {
 protected:
  MateScreenWithLevelPages() : MateScreenScene(true) {}
};

TEST_F(MateScreenWithLevelPages, ATapOnTheEntryOpensTheGroupsPages) {
  ShowList();
  Tap(Part(3, "Title"));
  EXPECT_EQ(screens->CurrentScreenId(), "level_select");
  EXPECT_EQ(game->currentSelectedMate, 3);
  EXPECT_FALSE(mates.isBookMarkedMateSelected);
  // Opening the pages chooses the group but starts no level yet.
  EXPECT_FALSE(game->isPlaying);
}

TEST_F(MateScreenWithLevelPages, TheBookmarkButtonOpensTheGroupsBookmarksUntilTheListIsShownAgain) {
  game->mateSaveData[1].bookmarkedList = {5, 2};
  ShowList();
  ASSERT_TRUE(Part(1, "Bookmarks").ActiveInHierarchy());
  Tap(Part(1, "Bookmarks"));
  EXPECT_EQ(screens->CurrentScreenId(), "level_select");
  EXPECT_TRUE(mates.isBookMarkedMateSelected);
  EXPECT_EQ(mates.bkmMateIndex, 1);
  EXPECT_EQ(game->currentSelectedMate, 1);
  // The count comes from the group's list of two bookmarks.
  EXPECT_EQ(mates.bookMarkedButtonsCount, 2);

  screens->Back();
  Seconds(0.5f);
  // The flag must fall when the list returns, or the next plain tap on an entry could still be
  // taken for a bookmark visit.
  EXPECT_FALSE(mates.isBookMarkedMateSelected);
}

}  // namespace
}  // namespace Kora

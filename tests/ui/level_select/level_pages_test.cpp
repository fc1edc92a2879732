/*
 * Drives the level list by swipes, arrows, typed page numbers and taps, then checks which levels
 * the buttons show. Progress goes into the controller first, and Enter then opens a group's own
 * pages, or its bookmarks when the second argument is true. A full page holds twenty levels, and
 * one pool of sixty buttons is moved between the pages near the current one. Levels and pages
 * count from zero in the code and from one on screen. The Seconds calls let the delayed jump and
 * the fades run before the next check.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "level_pages_scene.h"
#include "runtime/canvas/button.h"

namespace Kora {
namespace {

using LevelPages = LevelPagesScene;

// 150 levels at twenty a page fill seven pages with 140 levels, so the eighth page, index 7, holds
// the remaining ten, levels 140 to 149.
TEST_F(LevelPages, AGroupOf150LevelsHasEightPagesWithTenButtonsOnTheLast) {
  Enter(0);
  EXPECT_EQ(Strip().PageCount(), 8);
  EXPECT_EQ(Strip().buttonsOnLastPage, 10);
  EXPECT_EQ(Strip().pageCountText->text, "/8");
  EXPECT_EQ(levels->selectedPanel->Group(), 0);

  TypePage("8");
  EXPECT_EQ(CurrentPage(), 7);
  EXPECT_EQ(OnPage(7), Levels(140, 149));
  // The other ten buttons of the row on the last page are switched off, not left showing levels.
  int inactive = 0;
  // Row 1 of the pool is the one standing on page 7 here: ten of its twenty buttons carry levels
  // and the other ten must be inactive.
  for (const LevelBtn* button : levels->levelButtons[1]) inactive += button->Object().ActiveSelf() ? 0 : 1;
  EXPECT_EQ(inactive, 10);
  EXPECT_EQ(ButtonOf(7, 149).numtext->text, "150");
}

TEST_F(LevelPages, SwipingForwardAndBackMovesTheSameThreeRowsAndEachPageHoldsItsOwnLevels) {
  Enter(0);
  // The pool is remembered as pointers, so the later comparisons fail if a button is replaced by a
  // new one, even when the count stays at sixty.
  const std::vector<const LevelBtn*> pool = AllButtons();
  ASSERT_EQ(pool.size(), 60u);
  for (int page = 1; page <= 7; ++page) {
    Swipe(true);
    // The strip's page and the screen's own index are kept separately and must agree. A mismatch
    // ends the test here, since each later swipe counts on the page reached before it.
    ASSERT_EQ(CurrentPage(), page);
    ASSERT_EQ(levels->currentPageIndex, page);
    ExpectPagesAround(page, 150);
    EXPECT_EQ(AllButtons(), pool) << "no button made or lost on the way to page " << page;
  }
  for (int page = 6; page >= 0; --page) {
    Swipe(false);
    ASSERT_EQ(CurrentPage(), page);
    ExpectPagesAround(page, 150);
    EXPECT_EQ(AllButtons(), pool);
  }
}

TEST_F(LevelPages, TheArrowsTurnOnePageAndShowOnlyWhereThereIsAPage) {
  Enter(0);
  // The opacities below are compared with exactly 0 and 1, so the arrows' fades must have ended
  // before they are read.
  Seconds(0.5f);
  const auto& previous = Strip().Object().FindChild("Previous")->GetComponent<Runtime::Ui::CanvasGroup>();
  const auto& next = Strip().Object().FindChild("Next")->GetComponent<Runtime::Ui::CanvasGroup>();
  EXPECT_EQ(previous->Opacity(), 0.0f);
  EXPECT_FALSE(previous->interactable);
  EXPECT_EQ(next->Opacity(), 1.0f);

  Tap(*Strip().Object().FindChild("Next"));
  Seconds(0.6f);
  EXPECT_EQ(CurrentPage(), 1);
  ExpectPagesAround(1, 150);
  EXPECT_EQ(previous->Opacity(), 1.0f);
  EXPECT_TRUE(previous->interactable);
  // Page 1 holds levels 20 to 39, which the label counts from one, hence 21 to 40.
  EXPECT_EQ(Strip().Object().FindChild("Range")->GetComponent<Runtime::Ui::Text>()->text, "Levels 21\u201340");

  TypePage("8");
  EXPECT_EQ(next->Opacity(), 0.0f);
  EXPECT_FALSE(next->interactable);
  Tap(*Strip().Object().FindChild("Previous"));
  Seconds(0.6f);
  EXPECT_EQ(CurrentPage(), 6);
}

// One jump: story names the case, typed is the text entered, and page is the zero-based page
// expected afterwards, so a typed "3" gives 2.
struct TypedPage {
  std::string story;
  std::string typed;
  int page;
};

class TypedPages : public LevelPages, public testing::WithParamInterface<TypedPage> {};

TEST_P(TypedPages, AJumpGoesToATypedPageInTheStripAndIgnoresAnyOtherText) {
  Enter(0);
  // Starting on page 1 tells an ignored text from a jump to the first page: ignored input leaves
  // 1, while a typed "1" leads to 0.
  Swipe(true);
  ASSERT_EQ(CurrentPage(), 1);
  TypePage(GetParam().typed);
  EXPECT_LE(Strip().jumpToVal->Value().size(), 4u) << "the field keeps four digits at the most";
  EXPECT_EQ(CurrentPage(), GetParam().page);
  EXPECT_EQ(levels->currentPageIndex, GetParam().page);
  ExpectPagesAround(GetParam().page, 150);
}

// Letters are dropped and the digits kept, so "a7b" counts as 7 and leads to page 6. A number
// outside 1 to 8, or no digit at all, leaves the strip on page 1.
INSTANTIATE_TEST_SUITE_P(
    LevelPages, TypedPages,
    testing::Values(TypedPage{"three", "3", 2}, TypedPage{"letters", "abc", 1}, TypedPage{"five nines", "99999", 1},
                    TypedPage{"zero", "0", 1}, TypedPage{"past the last page", "9", 1}, TypedPage{"nothing", "", 1},
                    TypedPage{"the first page", "1", 0}, TypedPage{"a digit among letters", "a7b", 6}),
    [](const testing::TestParamInfo<TypedPage>& info) {
      // GoogleTest does not accept spaces in a parameter's name, so "five nines" becomes
      // "five_nines".
      std::string name = info.param.story;
      std::replace(name.begin(), name.end(), ' ', '_');
      return name;
    });

// With 25 active levels the current one is index 24, and 24 / 20 puts it on page 1. Two pages need
// fewer than the three rows of buttons, so the spare row must not show a level a second time,
// whichever way the strip is swiped, including past its end.
TEST_F(LevelPages, ATwoPageGroupEnteredOnItsSecondPageShowsEachLevelOnce) {
  controller->mateSaveData[1].activeLevels = 25;
  Enter(1);
  Seconds(0.6f);
  EXPECT_EQ(CurrentPage(), 1);
  EXPECT_EQ(OnPage(0), Levels(0, 19));
  EXPECT_EQ(OnPage(1), Levels(20, 29));
  Swipe(false);
  EXPECT_EQ(OnPage(0), Levels(0, 19));
  EXPECT_EQ(OnPage(1), Levels(20, 29));
  Swipe(true);
  EXPECT_EQ(OnPage(0), Levels(0, 19));
  EXPECT_EQ(OnPage(1), Levels(20, 29));
}

TEST_F(LevelPages, EnteringStartsOnPageZeroAndJumpsToThisGroupsCurrentLevelAfterAThirdOfASecond) {
  // The level played last was in the other group; the jump follows this group's newest open level.
  controller->currentSelectedLevel = 140;
  controller->mateSaveData[0].activeLevels = 46;
  // The steps into the list are written out here so that the clock can be stopped before the jump:
  // 0.25 seconds is still too early, and the further 0.5 seconds carry it past.
  screens->show("mate_select");
  controller->currentSelectedMate = 0;
  screens->show("level_select");
  Seconds(0.25f);
  EXPECT_EQ(CurrentPage(), 0);
  EXPECT_EQ(levels->currentPageIndex, 0);
  Seconds(0.5f);
  // 46 active levels make index 45 the current one, and 45 / 20 gives page 2. Following the last
  // played level, 140, would have ended on page 7.
  EXPECT_EQ(CurrentPage(), 2);
  ExpectPagesAround(2, 150);
  EXPECT_EQ(levels->Object().FindChild("Progress")->GetComponent<Runtime::Ui::Text>()->text, "45 / 150");
}

// With twelve active levels, 0 to 11 are open and 12 to 19 locked. Mastery and bookmarks are each
// set on one open and one locked level, so the loop shows that the lock hides both marks.
TEST_F(LevelPages, LocksStarsBookmarkTicksAndMasteryMarksFollowTheProgress) {
  auto& progress = controller->mateSaveData[0];
  progress.activeLevels = 12;
  for (const int level : {3, 14}) progress.levelsData[level].mastered = true;
  progress.levelsData[0].stars = 3;
  progress.levelsData[1].stars = 1;
  for (const int level : {2, 15}) {
    progress.levelsData[level].isBookMarked = true;
    progress.bookmarkedList.push_back(level);
  }
  Enter(0);
  const LevelSelectLook look = LoadLevelSelectLook();
  for (int level = 0; level < 20; ++level) {
    const LevelBtn& button = ButtonOf(0, level);
    const bool locked = level >= 12;
    EXPECT_EQ(button.Button().interactable, !locked) << level;
    EXPECT_EQ(button.numtext->colour == look.colours.lockedText, locked) << level;
    EXPECT_EQ(button.lockIcon->ActiveSelf(), locked) << level;
    EXPECT_EQ(button.bkMarkTick->ActiveSelf(), level == 2) << "a locked level shows no tick: " << level;
    EXPECT_EQ(button.masteryMark->ActiveSelf(), level == 3) << "a locked level shows no mark: " << level;
  }
  const LevelBtn& three = ButtonOf(0, 0);
  EXPECT_TRUE(three.StarsContainer->ActiveSelf());
  for (int k = 0; k < 3; ++k) EXPECT_TRUE(three.StarsContainer->Child(k).ActiveSelf());
  const LevelBtn& one = ButtonOf(0, 1);
  // The stars light from the left: one star leaves the second child off, and a level without stars
  // hides the whole container.
  EXPECT_TRUE(one.StarsContainer->Child(0).ActiveSelf());
  EXPECT_FALSE(one.StarsContainer->Child(1).ActiveSelf());
  EXPECT_FALSE(ButtonOf(0, 5).StarsContainer->ActiveSelf());

  // A locked level cannot be started from the list.
  Tap(ButtonOf(0, 13).Object());
  EXPECT_EQ(screens->CurrentScreenId(), "level_select");

  screens->show("mate_select");
  // Debug mode is switched on while another screen is up, and the list is entered anew. All twenty
  // buttons must then take taps, although still only twelve levels are active.
  controller->settings.DebugMode = true;
  Enter(0);
  for (int level = 0; level < 20; ++level) EXPECT_TRUE(ButtonOf(0, level).Button().interactable) << level;
}

TEST_F(LevelPages, ALevelButtonStartsItsLevelAsAPuzzleAndGoingBackKeepsThePage) {
  controller->mateSaveData[0].activeLevels = 150;
  controller->setGame(Chess::Game::Game_ID::Daily_Challenge);
  Enter(0);
  EXPECT_EQ(controller->currentSelectedGame, Chess::Game::Game_ID::Checkmate_Puzzle)
      << "a level reached after a challenge is a puzzle";
  // All 150 levels are active, so entering leads to page 7. Moving to page 3 makes the kept page
  // differ from the one a fresh entry would choose.
  TypePage("4");
  ASSERT_EQ(CurrentPage(), 3);
  EXPECT_FALSE(fakes.adverts.bannerVisible);

  Tap(ButtonOf(3, 65).Object());
  EXPECT_EQ(screens->CurrentScreenId(), "game");
  EXPECT_EQ(controller->currentSelectedLevel, 65);
  EXPECT_EQ(controller->currentSelectedMate, 0);
  Seconds(0.5f);
  // Meanwhile the game earns stars on this page and the next.
  controller->mateSaveData[0].levelsData[65].stars = 2;
  // Level 81 lies on page 4, the neighbour of page 3. Its stars must be right on return as well,
  // because that page already holds buttons before anyone swipes to it.
  controller->mateSaveData[0].levelsData[81].stars = 3;

  screens->Back();
  Seconds(1.0f);
  EXPECT_EQ(screens->CurrentScreenId(), "level_select");
  EXPECT_EQ(CurrentPage(), 3);
  EXPECT_EQ(levels->currentPageIndex, 3);
  ExpectPagesAround(3, 150);
  EXPECT_TRUE(ButtonOf(3, 65).StarsContainer->Child(1).ActiveSelf());
  EXPECT_TRUE(ButtonOf(4, 81).StarsContainer->Child(2).ActiveSelf());

  // Any other way in starts again at the group's current level.
  screens->Back();
  Seconds(0.5f);
  Enter(0);
  Seconds(0.6f);
  // Index 149 is the current level, and 149 / 20 is 7, so the page kept for the way back from the
  // game no longer counts.
  EXPECT_EQ(CurrentPage(), 7);
}

TEST_F(LevelPages, TheBookmarkStripListsTheBookmarksInTheirOrderUnlocked) {
  auto& progress = controller->mateSaveData[1];
  // 25 goes in before 3, so a strip sorted by level number would fail the order check below.
  for (const int level : {25, 3}) {
    progress.levelsData[level].isBookMarked = true;
    progress.bookmarkedList.push_back(level);
  }
  progress.levelsData[3].stars = 2;
  Enter(1, true);
  EXPECT_FALSE(levels->noBookmarkText->ActiveSelf());
  EXPECT_EQ(levels->bookMarkSelectedPanel->PageCount(), 1);
  EXPECT_EQ(OnPage(0), (std::vector<int>{25, 3}));
  const LevelBtn& later = ButtonOf(0, 25);
  EXPECT_EQ(later.numtext->text, "26");
  EXPECT_TRUE(later.Button().interactable) << "a bookmarked level is never locked";
  EXPECT_TRUE(later.bkMarkTick->ActiveSelf());
  EXPECT_TRUE(ButtonOf(0, 3).StarsContainer->Child(1).ActiveSelf());
  // The groups' own strips must be fully transparent meanwhile, or their pages would show through
  // the bookmarks.
  for (const LevelsPanel* strip : levels->mates) EXPECT_EQ(strip->group->Opacity(), 0.0f);

  Tap(ButtonOf(0, 25).Object());
  EXPECT_EQ(controller->currentSelectedLevel, 25);
  EXPECT_EQ(controller->currentSelectedMate, 1);
  Seconds(0.5f);
  // Leaving takes the strip down: its pages go and every button is back in the pool.
  EXPECT_FALSE(levels->bookmarkedPanel->Object().ActiveSelf());
  EXPECT_TRUE(levels->bookmarkedPanel->Pages.empty());
  EXPECT_EQ(levels->Container->ChildCount(), 60);
}

// The 45 bookmarks run downwards from 149 to 105 and make pages of 20, 20 and 5: 149 to 130, 129
// to 110, and 109 to 105.
TEST_F(LevelPages, ManyBookmarksTurnLikeLevelPages) {
  auto& progress = controller->mateSaveData[0];
  for (int level = 149; level >= 105; --level) {
    progress.levelsData[level].isBookMarked = true;
    progress.bookmarkedList.push_back(level);
  }
  Enter(0, true);
  EXPECT_EQ(levels->bookMarkSelectedPanel->PageCount(), 3);
  Swipe(true);
  Swipe(true);
  ASSERT_EQ(CurrentPage(), 2);
  EXPECT_EQ(OnPage(2), (std::vector<int>{109, 108, 107, 106, 105}));
  EXPECT_EQ(OnPage(1).front(), 129);
  // Page 0 is two pages away from page 2, so it has given up its buttons. The swipe back to page 1
  // must fill it again, starting with level 149.
  EXPECT_TRUE(OnPage(0).empty());
  Swipe(false);
  EXPECT_EQ(OnPage(0).front(), 149);
}

TEST_F(LevelPages, AGroupWithoutBookmarksShowsTheNoticeAndNoButtons) {
  Enter(1, true);
  EXPECT_TRUE(levels->noBookmarkText->ActiveSelf());
  EXPECT_EQ(levels->bookMarkSelectedPanel->PageCount(), 0);
  EXPECT_TRUE(OnPage(0).empty());
  // No page takes a button, so the whole pool of sixty stays in the container.
  EXPECT_EQ(levels->Container->ChildCount(), 60);
  EXPECT_EQ(levels->Object().FindChild("Title")->GetComponent<Runtime::Ui::Text>()->text, "Bookmarks");

  // Back on the group's own pages the notice goes.
  screens->Back();
  Seconds(0.5f);
  Enter(1);
  EXPECT_FALSE(levels->noBookmarkText->ActiveSelf());
  EXPECT_EQ(OnPage(0), Levels(0, 19));
}

}  // namespace
}  // namespace Kora

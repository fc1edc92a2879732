#include <gtest/gtest.h>

#include "ui/challenge/challenge_scene.h"
#include "runtime/canvas/text.h"

namespace Kora {
namespace {

using Chess::Game::Game_ID;

TEST(CalendarRules, ThePageOfTheLastOpenChallengeAndTheCatalogueBound) {
  const CalendarPages calendar{730};
  // 730 challenges fill 36 pages and half of another; an empty catalogue still has one page.
  EXPECT_EQ(calendar.PageCount(), 37);
  EXPECT_EQ(CalendarPages{0}.PageCount(), 1);
  struct Case {
    int open;
    int page;
  };
  // Open challenges 1…20 are on page 0: with 20 open the calendar stays there, not on page 1 where
  // challenge 21 is still locked; the days past the catalogue stay on its last page.
  for (const Case c : {Case{0, 0}, {1, 0}, {20, 0}, {21, 1}, {45, 2}, {730, 36}, {900, 36}})
    EXPECT_EQ(calendar.OpeningPage(c.open), c.page) << c.open << " open";
}

TEST(CalendarRules, LockedChallengesNeverCarryTheTick) {
  struct Case {
    int index;
    bool debug;
    bool solved;
    CalendarButtonState state;
  };
  // The inputs are index, open count 45, debug, solved and catalogue size 60; the expected pair is
  // locked, then ticked. Index 45 is the first one past the open count, so it is locked and loses
  // its tick unless debug opens it. Index 60 is past the catalogue and stays locked even in debug.
  for (const Case c : {Case{44, false, true, {false, true}}, {44, false, false, {false, false}},
                       {45, false, true, {true, false}}, {45, true, true, {false, true}}, {45, true, false, {false, false}},
                       {60, true, false, {true, false}}})
    EXPECT_EQ(CalendarButtonState::Of(c.index, 45, c.debug, c.solved, 60), c.state) << c.index;
}

class Calendar : public ChallengeScene {};

TEST_F(Calendar, OpensOnPageZeroThenJumpsToThePageOfTheLastOpenChallenge) {
  daily->data.completedLevels = 45;
  daily->data.completedLevelsList = {3, 44, 50};
  screens->show("daily_challenge");
  Seconds(0.2f);
  EXPECT_EQ(ShownPage(), 0);
  Seconds(0.8f);
  ASSERT_EQ(ShownPage(), 2);
  EXPECT_EQ(calendar->currentPageIndex, 2);
  EXPECT_EQ(OnPage(1), Range(20, 39));
  EXPECT_EQ(OnPage(2), Range(40, 59));
  EXPECT_EQ(OnPage(3), Range(60, 79));
  for (int index = 40; index < 60; ++index)
    EXPECT_EQ(Showing(index).Button().interactable, index < 45) << index;
  EXPECT_TRUE(Showing(44).bkMarkTick->ActiveSelf());
  EXPECT_FALSE(Showing(43).bkMarkTick->ActiveSelf());
  // Solved, but past the open count (a changed clock): no tick on a locked challenge.
  EXPECT_FALSE(Showing(50).bkMarkTick->ActiveSelf());
  EXPECT_EQ(calendar->GetParts().today->text, "Today: challenge 45");
  // Today's challenge, the last open one, is ringed, solved or not; no other is.
  for (int index = 40; index < 60; ++index) EXPECT_EQ(Showing(index).ringMark->ActiveSelf(), index == 44) << index;
}

TEST_F(Calendar, NeverNamesAChallengePastTheCatalogue) {
  game->settings.DebugMode = true;
  ShowCalendar(static_cast<int>(challenges.levels.size()));
  ASSERT_EQ(challenges.levels.size(), 730u);
  ASSERT_EQ(calendar->selectedPanel().PageCount(), 37);
  EXPECT_EQ(ShownPage(), 36);
  // The last page holds only the ten challenges that remain, 720 to 729.
  EXPECT_EQ(OnPage(36), Range(720, 729));
  EXPECT_EQ(OnPage(35), Range(700, 719));
  for (const ButtonRow& row : calendar->Rows())
    for (const LevelBtn* button : row)
      if (button->Object().ActiveInHierarchy()) {
        EXPECT_LT(button->Index(), 730);
      }
  // Past the end the open count keeps growing, the calendar stays on its last page.
  daily->data.completedLevels = 800;
  // Leaves the calendar first, so that showing it again is a fresh entry that picks its page anew.
  screens->show("main");
  ShowCalendar(800);
  EXPECT_EQ(ShownPage(), 36);
}

TEST_F(Calendar, SwipesMoveThreeRowsAndThePagesBesideHoldTheirOwnButtons) {
  ShowCalendar(70);
  ASSERT_EQ(ShownPage(), 3);
  // Forward past the opening page and back again, so buttons are reused in both directions.
  for (const int page : {4, 5, 4, 3, 2}) {
    Turn(page);
    ASSERT_EQ(calendar->currentPageIndex, page);
    for (int beside = page - 1; beside <= page + 1; ++beside)
      EXPECT_EQ(OnPage(beside), Range(beside * 20, beside * 20 + 19)) << "on page " << page;
  }
  // Sixty buttons in all, on pages or in the pool: none were made on the way.
  int buttons = 0;
  for (const ButtonRow& row : calendar->Rows()) buttons += static_cast<int>(row.size());
  // Three pages of twenty.
  EXPECT_EQ(buttons, 60);
}

TEST_F(Calendar, ATypedPageIsJumpedTo) {
  ShowCalendar(1);
  // The field is tapped first so that the keys go to it.
  Tap(calendar->selectedPanel().jumpToVal->Object());
  for (const char* key : {"1", "2"}) {
    input.Push(Runtime::InputEvent::KeyDown(key));
    Frames(1);
    input.Push(Runtime::InputEvent::KeyUp(key));
    Frames(1);
  }
  Tap(calendar->selectedPanel().jumpToButton->Object());
  Seconds(0.5f);
  // The typed page counts from 1, so "12" is page index 11, which starts at challenge 11 * 20 =
  // 220.
  EXPECT_EQ(ShownPage(), 11);
  EXPECT_EQ(OnPage(11), Range(220, 239));
  // Only one challenge is open: a jump may reach a page whose challenges are still locked.
  EXPECT_FALSE(Showing(220).Button().interactable);
}

TEST_F(Calendar, AnOpenChallengeStartsOnTheGameScreenALockedOneDoesNot) {
  ShowCalendar(45);
  // Index 46 is on the shown page but past the 45 open ones, so the tap must change nothing.
  Tap(Showing(46).Object());
  EXPECT_EQ(screens->CurrentScreenId(), "daily_challenge");
  Tap(Showing(44).Object());
  EXPECT_EQ(screens->CurrentScreenId(), "game");
  EXPECT_EQ(game->currentSelectedGame, Game_ID::Daily_Challenge);
  EXPECT_EQ(fakes.daily.currentChallengeIndex(), 44);
  EXPECT_TRUE(fakes.adverts.bannerVisible);
}

TEST_F(Calendar, ShowingItSetsTheGameToChallenges) {
  // Starts from a puzzle, so the game kind has to change when the calendar is shown.
  StartPuzzle(1, 0);
  ASSERT_EQ(game->currentSelectedGame, Game_ID::Checkmate_Puzzle);
  screens->show("daily_challenge");
  EXPECT_EQ(game->currentSelectedGame, Game_ID::Daily_Challenge);
}

TEST_F(Calendar, BackFromTheGameKeepsThePageAndShowsTheNewTick) {
  ShowCalendar(70);
  // With 70 open the calendar opens on page 3; turning to page 2 makes a kept page differ from a
  // freshly chosen one.
  Turn(2);
  Tap(Showing(45).Object());
  ASSERT_EQ(screens->CurrentScreenId(), "game");
  // Solved while the game screen is up, so the tick can only appear if the buttons are refreshed
  // on the way back.
  daily->LevelComplete(45);
  screens->Back();
  Seconds(1.0f);
  EXPECT_EQ(ShownPage(), 2);
  EXPECT_EQ(OnPage(2), Range(40, 59));
  EXPECT_TRUE(Showing(45).bkMarkTick->ActiveSelf());
  EXPECT_FALSE(fakes.adverts.bannerVisible) << "the game's banner would cover the page row";
  // Entered afresh, it opens on the page of the last open challenge again.
  screens->show("main");
  screens->show("daily_challenge");
  Seconds(1.0f);
  // The page turned to by hand is forgotten: (70 - 1) / 20 gives page 3 again.
  EXPECT_EQ(ShownPage(), 3);
}

}  // namespace
}  // namespace Kora

#include <gtest/gtest.h>

#include "no_internet_scene.h"
#include "runtime/canvas/canvas.h"

namespace Chess::Game {
namespace {

class NoInternetBoxTest : public NoInternetScene {
 protected:
  ScreenPoint BoardCentre() const {
    const Runtime::Vec2 centre = board->Geometry().BoardCentre();
    return scene.MainCamera().WorldToScreenPoint({centre.x, centre.y, 0.0f});
  }
};

struct Case {
  const char* story;
  int level;
  bool online;
  // The advertising service's adverts need a network (a phone's), or it is a stand-in.
  bool networkAdverts;
  bool panelShown;
};

class WhenTheCheckRuns : public NoInternetBoxTest, public testing::WithParamInterface<Case> {};

TEST_P(WhenTheCheckRuns, ThePanelShowsOnlyBeyondLevel25OfflineWhereAdvertsNeedANetwork) {
  network.Set(GetParam().online);
  fakes.adverts.networkAdverts = GetParam().networkAdverts;
  MoveOn(1, GetParam().level);
  Frames(1);
  EXPECT_EQ(box.IsShown(), GetParam().panelShown);
}

INSTANTIATE_TEST_SUITE_P(Levels, WhenTheCheckRuns,
                         testing::Values(Case{"level 25 offline", 25, false, true, false},
                                         Case{"level 26 offline", 26, false, true, true},
                                         Case{"level 26 online", 26, true, true, false},
                                         Case{"level 40 offline", 40, false, true, true},
                                         // The puzzles ship with the game; nothing online is guarded.
                                         Case{"level 26 offline with stand in adverts", 26, false, false, false},
                                         Case{"level 40 offline with stand in adverts", 40, false, false, false}),
                         StoryName<Case>);

// The step after a group's last level lands on the home screen, which the panel never covers.
TEST_F(NoInternetBoxTest, TheHomeScreenAfterAGroupsLastLevelIsNotCovered) {
  const int last = game->getTotalLevelsCount(1) - 1;
  ASSERT_GT(last, look.checkAboveLevelIndex);
  StartPuzzle(1, last);
  Seconds(0.5f);
  game->SkipLevel();
  Seconds(0.4f);
  ASSERT_EQ(screens->CurrentScreenId(), "main");
  checker.OnHandleCompleteLevel();
  Frames(1);
  EXPECT_FALSE(box.IsShown());
}

// The back key is the panel's while it is up, and it does nothing: the game behind stays as it is.
TEST_F(NoInternetBoxTest, TheBackKeyNeitherClosesThePanelNorChangesTheScreenBehind) {
  MoveOn(1, 26);
  Seconds(0.5f);
  ASSERT_TRUE(box.IsShown());
  ASSERT_EQ(screens->CurrentScreenId(), "game");
  Frame({Runtime::InputEvent::KeyDown("escape"), Runtime::InputEvent::KeyUp("escape")});
  Seconds(0.5f);
  EXPECT_TRUE(box.IsShown());
  EXPECT_EQ(screens->CurrentScreenId(), "game");
  network.Set(true);
  Frames(1);
  Frame({Runtime::InputEvent::KeyDown("escape"), Runtime::InputEvent::KeyUp("escape")});
  Seconds(0.5f);
  EXPECT_EQ(screens->CurrentScreenId(), "main") << "once the panel has gone, the key goes back";
}

TEST_F(NoInternetBoxTest, ClosesInTheFrameTheNetworkReturnsWithoutRetry) {
  MoveOn(1, 26);
  Seconds(2.0f);
  ASSERT_TRUE(box.IsShown()) << "offline, the panel stays";
  network.Set(true);
  Frames(1);
  EXPECT_FALSE(box.IsShown());
}

TEST_F(NoInternetBoxTest, RetryWhileStillOfflineKeepsThePanel) {
  MoveOn(1, 26);
  Seconds(0.5f);
  // Retry only asks again: with the network still off the panel must stay, and it later closes
  // without another tap.
  Tap(*box.Object().FindChild("Card")->FindChild("Retry"));
  Seconds(0.5f);
  EXPECT_TRUE(box.IsShown());
  network.Set(true);
  Frames(1);
  EXPECT_FALSE(box.IsShown());
}

// Nobody plays behind the panel: the board gets no pointer under it and the game screen's buttons
// take no tap, until it has closed.
TEST_F(NoInternetBoxTest, BlocksThePointerWhileShown) {
  MoveOn(1, 26);
  Seconds(0.5f);
  ASSERT_TRUE(box.IsShown());
  EXPECT_TRUE(Runtime::Ui::CanvasesBlockPointerAt(scene, BoardCentre()));
  // The count is taken before the tap, so the same button can be shown to cost nothing under the
  // panel and exactly one hint after it closes.
  const int hints = fakes.wallet.hints;
  Tap(ButtonOn("MateInGame", "hint"));
  EXPECT_EQ(fakes.wallet.hints, hints) << "a hint was paid behind the panel";

  network.Set(true);
  Frames(1);
  EXPECT_FALSE(Runtime::Ui::CanvasesBlockPointerAt(scene, BoardCentre()));
  Tap(ButtonOn("MateInGame", "hint"));
  EXPECT_EQ(fakes.wallet.hints, hints - 1) << "the hint button works again";
}

}  // namespace
}  // namespace Chess::Game

/*
 * Checks when the no-internet panel opens, that it closes by itself once the network returns, and
 * that it keeps input from the game beneath. MoveOn skips to a level and runs the check, so the
 * network state for that check must be set before it. The network starts offline, and a change
 * made while the panel is up is noticed in the next frame.
 */
#include <gtest/gtest.h>

#include "no_internet_scene.h"
#include "runtime/canvas/canvas.h"

namespace Chess::Game {
namespace {

class NoInternetBoxTest : public NoInternetScene {
 protected:
  // The band's top and bottom are distances down from the canvas top, while pointer positions
  // count up from the bottom, so their mean is subtracted from 960.
  ScreenPoint BoardCentre() const {
    const Kora::BoardBand band = Kora::BoardBandOnCanvas(scene.MainCamera(), BoardGeometry::FromHalfWidth(scene.MainCamera().HalfWidth()), *canvas);
    return {270.0f, 960.0f - 0.5f * (band.top + band.bottom)};
  }
};

struct Case {
  const char* story;
  int level;
  bool online;
  bool panelShown;
};

class WhenTheCheckRuns : public NoInternetBoxTest, public testing::WithParamInterface<Case> {};

TEST_P(WhenTheCheckRuns, ThePanelShowsOnlyBeyondLevel25Offline) {
  network.Set(GetParam().online);
  MoveOn(1, GetParam().level);
  Frames(1);
  EXPECT_EQ(box.IsShown(), GetParam().panelShown);
}

// Index 25 is the last one that passes offline and 26 the first that is stopped; being online
// lifts the limit.
INSTANTIATE_TEST_SUITE_P(Levels, WhenTheCheckRuns,
                         testing::Values(Case{"level 25 offline", 25, false, false},
                                         Case{"level 26 offline", 26, false, true},
                                         Case{"level 26 online", 26, true, false},
                                         Case{"level 40 offline", 40, false, true}),
                         StoryName<Case>);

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

/*
 * Drives the desktop adverts through request, show, update and close, with frame times passed in
 * by hand so that no real time is waited for. A rewarded advert ends by its countdown and then
 * raises its event, while an interstitial ends by being closed. Showing uses up the loaded advert,
 * so another request is needed before the next one.
 */
#include "platform/adverts/desktop_adverts.h"

#include <gtest/gtest.h>

namespace {

using Platform::DesktopAdverts;

TEST(DesktopAdverts, ARewardedAdvertReportsItselfWatchedAfterItsCountdown) {
  DesktopAdverts adverts(1.0f);
  int rewards = 0;
  adverts.onRewardedWatchedToEnd.Add([&] { ++rewards; });

  adverts.ShowRewarded();  // nothing loaded yet
  EXPECT_FALSE(adverts.IsRewardedShowing());
  adverts.RequestRewarded();
  adverts.ShowRewarded();
  EXPECT_FALSE(adverts.IsRewardedLoaded());
  // 59 frames of 1/60 s stop just short of the 1 s countdown; the 1/30 s step below carries it to
  // 61/60 s.
  for (int frame = 0; frame < 59; ++frame) adverts.Update(1.0f / 60);
  EXPECT_EQ(rewards, 0);
  EXPECT_TRUE(adverts.IsRewardedShowing());
  adverts.Update(1.0f / 30);
  EXPECT_EQ(rewards, 1);
  EXPECT_FALSE(adverts.IsRewardedShowing());
  adverts.Update(1.0f);
  EXPECT_EQ(rewards, 1);
}

TEST(DesktopAdverts, ARewardedAdvertClosedEarlyEarnsNothing) {
  DesktopAdverts adverts(1.0f);
  int rewards = 0;
  adverts.onRewardedWatchedToEnd.Add([&] { ++rewards; });
  adverts.RequestRewarded();
  adverts.ShowRewarded();
  adverts.Update(0.5f);
  adverts.CloseRewarded();
  adverts.Update(1.0f);
  EXPECT_EQ(rewards, 0);
}

TEST(DesktopAdverts, AnInterstitialStaysUntilClosedAndMustBeLoadedAgain) {
  DesktopAdverts adverts;
  int closed = 0;
  adverts.onInterstitialClosed.Add([&] { ++closed; });
  adverts.RequestInterstitial();
  adverts.ShowInterstitial();
  adverts.Update(60.0f);
  EXPECT_TRUE(adverts.IsInterstitialShowing());
  adverts.CloseInterstitial();
  // The second close finds nothing showing and must not raise the event again.
  adverts.CloseInterstitial();
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(adverts.IsInterstitialLoaded());
  adverts.ShowInterstitial();
  EXPECT_FALSE(adverts.IsInterstitialShowing());
}

}  // namespace

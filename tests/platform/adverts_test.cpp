/*
 * Runs the desktop adverts through request, show, update and close, and checks their state and the
 * callbacks they raise. Time passes only through the seconds handed to Update, so no test waits. A
 * rewarded advert ends by its countdown or by being closed, while an interstitial needs closing.
 */
#include "platform/adverts/desktop_adverts.h"

#include <gtest/gtest.h>

#include <string>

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
  // 59 frames come to about 0.983 of the 1 second countdown. The 1/30 step below then passes the
  // end by a clear margin, so float rounding in the sum cannot decide the result.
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
  // Long enough to finish the countdown if closing had left it running.
  adverts.Update(1.0f);
  EXPECT_EQ(rewards, 0);
}

// Gone either way, a rewarded advert says so once, after any reward: the next one can be asked for.
TEST(DesktopAdverts, ARewardedAdvertReportsItsCloseOnceWatchedOrNot) {
  for (const bool watched : {true, false}) {
    DesktopAdverts adverts(1.0f);
    std::string reports;
    adverts.onRewardedWatchedToEnd.Add([&] { reports += "reward "; });
    adverts.onRewardedClosed.Add([&] { reports += "closed "; });
    adverts.RequestRewarded();
    adverts.ShowRewarded();
    adverts.Update(watched ? 1.5f : 0.5f);
    // In the watched case the advert has already gone, so this call must not add a second report.
    adverts.CloseRewarded();
    adverts.Update(1.0f);
    EXPECT_EQ(reports, watched ? "reward closed " : "closed ") << watched;
  }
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
  // The repeated close must not raise the callback again.
  adverts.CloseInterstitial();
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(adverts.IsInterstitialLoaded());
  adverts.ShowInterstitial();
  EXPECT_FALSE(adverts.IsInterstitialShowing());
}

}  // namespace

/*
 * Simulates adverts as a small state machine: a show call consumes the loaded advert, and closing
 * it or running out its countdown raises the events. A rewarded advert counts as showing while its
 * seconds left are above zero.
 */
#include "platform/adverts/desktop_adverts.h"

#include "platform/core/log.h"

namespace Platform {

void DesktopAdverts::ShowInterstitial() {
  if (!interstitialLoaded_ || interstitialShowing_) {
    Log("Interstitial advert not shown: none is loaded, or one is on screen");
    return;
  }
  interstitialLoaded_ = false;
  interstitialShowing_ = true;
}

void DesktopAdverts::CloseInterstitial() {
  if (!interstitialShowing_) return;
  interstitialShowing_ = false;
  onInterstitialClosed.Raise();
}

void DesktopAdverts::ShowRewarded() {
  if (!rewardedLoaded_ || IsRewardedShowing()) {
    Log("Rewarded advert not shown: none is loaded, or one is on screen");
    return;
  }
  rewardedLoaded_ = false;
  // A length of zero would read as not showing, so a tiny one lets the next frame with time in it
  // finish the advert.
  rewardedSecondsLeft_ = rewardedSeconds_ > 0 ? rewardedSeconds_ : 0.001f;
}

void DesktopAdverts::CloseRewarded() {
  if (!IsRewardedShowing()) return;
  rewardedSecondsLeft_ = 0;
  onRewardedClosed.Raise();
}

void DesktopAdverts::Update(float deltaSeconds) {
  if (!IsRewardedShowing()) return;
  rewardedSecondsLeft_ -= deltaSeconds;
  if (rewardedSecondsLeft_ > 0) return;
  // Cleared before the events, so listeners already see the advert gone.
  rewardedSecondsLeft_ = 0;
  onRewardedWatchedToEnd.Raise();
  onRewardedClosed.Raise();
}

}  // namespace Platform

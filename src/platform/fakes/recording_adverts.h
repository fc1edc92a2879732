#pragma once
#include "platform/adverts/adverts.h"

namespace Platform::Fakes {

// Counts requests and shows; the test decides what is loaded and when a rewarded advert ends.
class RecordingAdverts final : public Adverts {
 public:
  void RequestInterstitial() override { ++interstitialRequests; }
  bool IsInterstitialLoaded() const override { return interstitialLoaded; }
  void ShowInterstitial() override { ++interstitialsShown; }
  void RequestRewarded() override { ++rewardedRequests; }
  bool IsRewardedLoaded() const override { return rewardedLoaded; }
  void ShowRewarded() override { ++rewardedShown; }
  void ShowBanner() override { bannerVisible = true; }
  void HideBanner() override { bannerVisible = false; }
  bool ServesNetworkAdverts() const override { return networkAdverts; }

  void FinishRewarded() {
    onRewardedWatchedToEnd.Raise();
    onRewardedClosed.Raise();
  }

  int interstitialRequests = 0;
  int interstitialsShown = 0;
  int rewardedRequests = 0;
  int rewardedShown = 0;
  bool interstitialLoaded = false;
  bool rewardedLoaded = false;
  bool bannerVisible = false;
  // As a phone's advertising service: its adverts need a network.
  bool networkAdverts = false;
};

}  // namespace Platform::Fakes

#pragma once
#include "platform/adverts/adverts.h"

namespace Platform {

// Adverts on the desktop, where there is no advertising network: state only, which the UI draws as a
// placeholder panel. A request loads at once. A rewarded advert counts down its length in frame time
// and then reports itself watched to the end; closed early, it earns nothing. An interstitial stays
// up until the UI closes it.
class DesktopAdverts final : public Adverts {
 public:
  explicit DesktopAdverts(float rewardedSeconds = 5.0f) : rewardedSeconds_(rewardedSeconds) {}

  void RequestInterstitial() override { interstitialLoaded_ = true; }
  bool IsInterstitialLoaded() const override { return interstitialLoaded_; }
  void ShowInterstitial() override;
  bool IsInterstitialShowing() const { return interstitialShowing_; }
  void CloseInterstitial();

  void RequestRewarded() override { rewardedLoaded_ = true; }
  bool IsRewardedLoaded() const override { return rewardedLoaded_; }
  void ShowRewarded() override;
  bool IsRewardedShowing() const { return rewardedSecondsLeft_ > 0; }
  float RewardedSecondsLeft() const { return rewardedSecondsLeft_; }
  void CloseRewarded();

  // Nothing here needs a network.
  bool ServesNetworkAdverts() const override { return false; }

  void ShowBanner() override { bannerVisible_ = true; }
  void HideBanner() override { bannerVisible_ = false; }
  bool IsBannerVisible() const { return bannerVisible_; }

  // Called once per frame with the frame time.
  void Update(float deltaSeconds);

 private:
  float rewardedSeconds_;
  bool interstitialLoaded_ = false;
  bool interstitialShowing_ = false;
  bool rewardedLoaded_ = false;
  float rewardedSecondsLeft_ = 0;
  bool bannerVisible_ = false;
};

}  // namespace Platform

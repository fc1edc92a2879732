#pragma once
#include "platform/core/event.h"

namespace Platform {

// The mobile advertising service: interstitial and rewarded adverts, and a banner. Its events are
// raised on the main thread.
class Adverts {
 public:
  virtual ~Adverts() = default;

  virtual void RequestInterstitial() = 0;
  virtual bool IsInterstitialLoaded() const = 0;
  virtual void ShowInterstitial() = 0;

  virtual void RequestRewarded() = 0;
  virtual bool IsRewardedLoaded() const = 0;
  virtual void ShowRewarded() = 0;

  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;

  // The adverts come from an advertising network, so they can be shown only while the device is
  // online; false for a stand-in that makes them up on the device.
  virtual bool ServesNetworkAdverts() const = 0;

  // A rewarded advert was watched to the end: the player has earned the reward.
  Event<> onRewardedWatchedToEnd;
  // A rewarded advert has gone, watched to the end (after that report) or closed early.
  Event<> onRewardedClosed;
  // An interstitial advert was closed.
  Event<> onInterstitialClosed;
};

}  // namespace Platform

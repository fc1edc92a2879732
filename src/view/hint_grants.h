#pragma once

namespace Kora {

// What the hint shop asks of the hint currency: the grants it offers.
class HintGrants {
 public:
  virtual ~HintGrants() = default;
  // A rewarded advert, whose end grants hints.
  virtual void WatchAd() = 0;
  // The social page; the grant comes when the app loses the focus to it, once.
  virtual void FollowInsta() = 0;
};

}  // namespace Kora

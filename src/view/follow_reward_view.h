#pragma once

namespace Kora {

// The follow button and its description, swapped for the "followed" objects once rewarded.
class FollowRewardView {
 public:
  virtual ~FollowRewardView() = default;
  virtual void ShowFollowed() = 0;
};

}  // namespace Kora

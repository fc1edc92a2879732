#pragma once
#include "platform/device/reachability.h"

namespace Platform::Fakes {

// A network the test turns on and off.
class SwitchableReachability final : public Reachability {
 public:
  explicit SwitchableReachability(bool reachable = true) : reachable_(reachable) {}
  bool IsNetworkReachable() const override { return reachable_; }
  void Set(bool reachable) { reachable_ = reachable; }

 private:
  bool reachable_;
};

}  // namespace Platform::Fakes

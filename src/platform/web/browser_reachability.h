#pragma once
#include "platform/device/reachability.h"

namespace Platform {

// The browser's own word on the network (navigator.onLine): false when the device is offline or
// the browser was told to work offline.
class BrowserReachability final : public Reachability {
 public:
  bool IsNetworkReachable() const override;
};

}  // namespace Platform

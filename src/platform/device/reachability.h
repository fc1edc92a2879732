#pragma once

namespace Platform {

// Whether the device reports a network as reachable. Only the device's own status counts: a network
// without access to the internet is still reachable, and no request is ever sent.
class Reachability {
 public:
  virtual ~Reachability() = default;
  virtual bool IsNetworkReachable() const = 0;
};

}  // namespace Platform

#pragma once
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/device/reachability.h"

namespace Platform {

struct NetworkInterface {
  std::string name;
  bool up = false;
  bool running = false;
  bool loopback = false;
};

// Reachable when any interface other than a loopback one is up and running.
bool AnyInterfaceReachable(std::span<const NetworkInterface> interfaces);

// The machine's interfaces as the system lists them (one entry per interface and address family).
std::vector<NetworkInterface> ListNetworkInterfaces();

class InterfaceReachability final : public Reachability {
 public:
  using InterfaceLister = std::function<std::vector<NetworkInterface>()>;
  explicit InterfaceReachability(InterfaceLister lister = ListNetworkInterfaces) : lister_(std::move(lister)) {}
  bool IsNetworkReachable() const override { return AnyInterfaceReachable(lister_()); }

 private:
  InterfaceLister lister_;
};

}  // namespace Platform

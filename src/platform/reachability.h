#pragma once
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace Platform {

// Whether the device reports a network as reachable. Only the device's own status counts: a network
// without access to the internet is still reachable, and no request is ever sent.
class Reachability {
 public:
  virtual ~Reachability() = default;
  virtual bool IsNetworkReachable() const = 0;
};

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

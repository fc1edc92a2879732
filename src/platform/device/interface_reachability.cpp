/*
 * Reads the system's interface list into plain structs and judges reachability from their flags
 * alone, without sending anything over the network.
 */
#include <algorithm>
#include <ifaddrs.h>
#include <net/if.h>

#include "platform/core/log.h"
#include "platform/device/interface_reachability.h"

namespace Platform {

bool AnyInterfaceReachable(std::span<const NetworkInterface> interfaces) {
  // One matching entry is enough; an empty list gives false, which is how a failed listing comes
  // to mean no network.
  return std::any_of(interfaces.begin(), interfaces.end(), [](const NetworkInterface& network) {
    return network.up && network.running && !network.loopback;
  });
}

std::vector<NetworkInterface> ListNetworkInterfaces() {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) {
    Log("Network interfaces could not be listed: reporting no network");
    return {};
  }
  std::vector<NetworkInterface> interfaces;
  for (const ifaddrs* entry = first; entry != nullptr; entry = entry->ifa_next) {
    // The name is copied into a string because the entries are gone after freeifaddrs.
    interfaces.push_back(NetworkInterface{entry->ifa_name ? entry->ifa_name : "", (entry->ifa_flags & IFF_UP) != 0,
                                          (entry->ifa_flags & IFF_RUNNING) != 0,
                                          (entry->ifa_flags & IFF_LOOPBACK) != 0});
  }
  freeifaddrs(first);
  return interfaces;
}

}  // namespace Platform

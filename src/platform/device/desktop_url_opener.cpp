/*
 * Passes an address to the launcher only if IsOpenableUrl accepts it; true means the launch
 * succeeded, not that a page opened.
 */
#include <string>

#include "platform/core/log.h"
#include "platform/device/desktop_url_opener.h"

namespace Platform {

bool DesktopUrlOpener::Open(std::string_view url) {
  if (!IsOpenableUrl(url)) {
    Log("Refused to open '" + std::string(url) + "': only http and https addresses are opened");
    return false;
  }
  return launcher_.Launch({"xdg-open", std::string(url)});
}

}  // namespace Platform

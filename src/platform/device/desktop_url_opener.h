#pragma once
#include <string_view>

#include "platform/device/process_launcher.h"
#include "platform/device/url_opener.h"

namespace Platform {

// Hands the address to xdg-open as a single argument.
class DesktopUrlOpener final : public UrlOpener {
 public:
  explicit DesktopUrlOpener(ProcessLauncher& launcher) : launcher_(launcher) {}
  bool Open(std::string_view url) override;

 private:
  ProcessLauncher& launcher_;
};

}  // namespace Platform

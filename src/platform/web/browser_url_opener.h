#pragma once
#include <string_view>

#include "platform/device/url_opener.h"

namespace Platform {

// Opens the page in a new browser tab, never in the game's own, with no way back to the game's
// page from it.
class BrowserUrlOpener final : public UrlOpener {
 public:
  bool Open(std::string_view url) override;
};

}  // namespace Platform

#pragma once
#include <string>
#include <string_view>

namespace Platform {

// Opens web pages (privacy policy, store page, social page, analysis site) in the system's browser.
class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // Returns whether the page was handed to the browser.
  virtual bool Open(std::string_view url) = 0;
};

// Only absolute http and https addresses with a host and no spaces or control characters: anything
// else (file:, javascript:, an option-like text) could make the opener do more than show a page.
bool IsOpenableUrl(std::string_view url);

// Percent-encodes every byte but the unreserved characters (letters, digits, "-", "_", ".", "~"),
// so any text, a PGN for instance, can travel as one query parameter.
std::string EscapeUrlComponent(std::string_view text);

}  // namespace Platform

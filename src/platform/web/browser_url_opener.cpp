/*
 * Passes http and https addresses to the browser's window.open and logs any other.
 */
#include "platform/web/browser_url_opener.h"

#include <emscripten.h>

#include <string>

#include "platform/core/log.h"

namespace Platform {

bool BrowserUrlOpener::Open(std::string_view url) {
  if (!IsOpenableUrl(url)) {
    Log("Refused to open '" + std::string(url) + "': only http and https addresses are opened");
    return false;
  }
  // A string_view need not end in a null character, which UTF8ToString relies on.
  const std::string address(url);
  return MAIN_THREAD_EM_ASM_INT({ return window.open(UTF8ToString($0), '_blank', 'noopener') ? 1 : 0; },
                                address.c_str()) != 0;
}

}  // namespace Platform

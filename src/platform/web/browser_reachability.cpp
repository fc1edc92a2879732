/*
 * Asks the browser's main thread for its online flag on each call; nothing is cached.
 */
#include "platform/web/browser_reachability.h"

#include <emscripten.h>

namespace Platform {

bool BrowserReachability::IsNetworkReachable() const {
  return MAIN_THREAD_EM_ASM_INT({ return navigator.onLine ? 1 : 0; }) != 0;
}

}  // namespace Platform

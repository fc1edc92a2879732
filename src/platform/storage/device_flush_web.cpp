#include <emscripten.h>

#include "platform/storage/device_flush.h"

namespace Platform {

// The page's start-up script (web/data_folder.js) mounts the folder and defines the write-back.
void FlushSavesToDevice() {
  MAIN_THREAD_ASYNC_EM_ASM({
    if (Module.zelvarFlushDataFolder) Module.zelvarFlushDataFolder();
  });
}

}  // namespace Platform

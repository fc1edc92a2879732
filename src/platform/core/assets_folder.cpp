#include "platform/core/assets_folder.h"

#include <cstdlib>

namespace Platform {

std::filesystem::path AssetsFolder() {
  // Tests and authors point the game at another copy of the authored files, as the data folder
  // can be pointed elsewhere.
  if (const char* folder = std::getenv("ZELVAR_ASSETS_DIR"); folder && *folder) return folder;
  return ZELVAR_ASSETS_DIR;
}

}  // namespace Platform

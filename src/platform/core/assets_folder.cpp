#include "platform/core/assets_folder.h"

namespace Platform {

std::filesystem::path AssetsFolder() { return ZELVAR_ASSETS_DIR; }

}  // namespace Platform

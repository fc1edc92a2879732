#pragma once
#include <filesystem>

namespace Platform {

// Where the authored files (settings, catalogue, challenges, book) are read from at start. Until the
// game packages its assets, that is the source tree's assets/ folder; the environment variable
// ZELVAR_ASSETS_DIR names another.
std::filesystem::path AssetsFolder();

}  // namespace Platform

#pragma once
#include <filesystem>

namespace Platform {

// The per-user folder where the game keeps everything it writes (random-number file, saves,
// preferences). ZELVAR_DATA_DIR overrides it so tests and CI never touch a real player's data.
// The folder is created if it does not exist yet.
std::filesystem::path PersistentDataFolder();

}  // namespace Platform

#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "ui/audio/audio_manager.h"

namespace Kora {

// The authored sounds: effect clips by id and the music loop, files under the assets folder.
struct SoundTable {
  std::vector<AudioManager::AudioInfo> sounds;
  std::string music;
};

// The table the game ships with.
SoundTable ShippedSoundTable();

// "sounds/sounds.json" in the assets folder.
std::filesystem::path SoundTableAssetPath();

// The table in the file ({"sounds": [{"id", "file"}...], "music": {"file"}}, files named relative to
// the file's folder). A missing or malformed file gives the shipped table and one log line.
SoundTable LoadSoundTable(const std::filesystem::path& file = SoundTableAssetPath());

}  // namespace Kora

#include "ui/audio/sound_table_file.h"

#include <algorithm>

#include "platform/authored/authored_file.h"
#include "platform/core/assets_folder.h"
#include "platform/core/log.h"

namespace Kora {
namespace {

using Platform::Authored::Fields;

// Clips are named relative to the assets folder; the table's files relative to its own folder.
void ReadTable(Fields& json, SoundTable& table, const std::string& folder) {
  json.List("sounds", table.sounds, [&](Fields& entry, AudioManager::AudioInfo& sound) {
    entry.Text("id", sound.id);
    if (entry.Text("file", sound.clip)) sound.clip = folder + sound.clip;
  });
  json.Section("music", [&](Fields& music) {
    table.music.clear();
    if (music.Text("file", table.music)) table.music = folder + table.music;
  });
}

bool Complete(const SoundTable& table) {
  const auto named = [](const AudioManager::AudioInfo& sound) { return !sound.id.empty() && !sound.clip.empty(); };
  return !table.sounds.empty() && std::all_of(table.sounds.begin(), table.sounds.end(), named) && !table.music.empty();
}

}  // namespace

SoundTable ShippedSoundTable() {
  return {{{"click", "sounds/click.wav"},
           {"piece select", "sounds/piece_select.wav"},
           {"piece drop", "sounds/piece_drop.wav"},
           {"piece incorrect", "sounds/piece_incorrect.wav"}},
          "sounds/music_loop.ogg"};
}

std::filesystem::path SoundTableAssetPath() { return Platform::AssetsFolder() / "sounds" / "sounds.json"; }

// A table with a sound or the music left without its file would play silence: the shipped table
// stands in for it whole.
SoundTable LoadSoundTable(const std::filesystem::path& file) {
  const std::string folder = file.parent_path().filename().string() + "/";
  SoundTable table = Platform::Authored::LoadAuthored<SoundTable>(
      file, "sound table", [&](Fields& json, SoundTable& read) { ReadTable(json, read, folder); }, ShippedSoundTable());
  if (Complete(table)) return table;
  Platform::Log("Sound table " + file.string() + ": every sound and the music need an id and a file; the shipped sounds are used");
  return ShippedSoundTable();
}

}  // namespace Kora

/*
 * Reads the sound table from JSON, with a built-in table to fall back on. ReadTable and FileOf
 * throw MalformedTable for input they can't use, and LoadSoundTable turns that into a log line and
 * the shipped table. One bad entry therefore discards the whole file instead of leaving a table
 * with gaps.
 */
#include "ui/audio/sound_table_file.h"

#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/core/assets_folder.h"
#include "platform/core/log.h"

namespace Kora {
namespace {

using Json = nlohmann::json;

class MalformedTable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::string FileOf(const Json& entry, const std::string& folder) {
  // For a non-object the iterator is only a placeholder: the object test comes first in the
  // condition below, so it is not dereferenced.
  const auto file = entry.is_object() ? entry.find("file") : entry.end();
  if (!entry.is_object() || file == entry.end() || !file->is_string() || file->get<std::string>().empty())
    throw MalformedTable("an entry has no \"file\"");
  // With the folder "sounds/", an entry "click.wav" becomes "sounds/click.wav", the form the
  // shipped table uses too.
  return folder + file->get<std::string>();
}

SoundTable ReadTable(const std::filesystem::path& path) {
  std::ifstream stream(path, std::ios::binary);
  if (!stream) throw MalformedTable("cannot open " + path.string());
  Json json;
  try {
    json = Json::parse(stream);
  } catch (const Json::exception& error) {
    // Rethrown as the type LoadSoundTable catches, so a syntax error also ends in the shipped
    // table.
    throw MalformedTable(error.what());
  }
  // Clips are named relative to the assets folder; the table's files relative to its own folder.
  const std::string folder = path.parent_path().filename().string() + "/";
  SoundTable table;
  const auto sounds = json.is_object() ? json.find("sounds") : json.end();
  if (!json.is_object() || sounds == json.end() || !sounds->is_array()) throw MalformedTable("missing \"sounds\" list");
  for (const Json& entry : *sounds) {
    const auto id = entry.is_object() ? entry.find("id") : entry.end();
    if (!entry.is_object() || id == entry.end() || !id->is_string()) throw MalformedTable("a sound has no \"id\"");
    table.sounds.push_back({id->get<std::string>(), FileOf(entry, folder)});
  }
  // The check on "sounds" has already thrown for anything but an object, so the key can be looked
  // up directly.
  const auto music = json.find("music");
  if (music == json.end()) throw MalformedTable("missing \"music\"");
  table.music = FileOf(*music, folder);
  return table;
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

SoundTable LoadSoundTable(const std::filesystem::path& file) {
  try {
    return ReadTable(file);
  } catch (const MalformedTable& error) {
    Platform::Log("Sound table: " + std::string(error.what()) + " in " + file.string() + "; using the shipped sounds");
    return ShippedSoundTable();
  }
}

}  // namespace Kora

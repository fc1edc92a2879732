/*
 * Fills the engine's settings from a JSON file, or with the shipped values when that file cannot
 * be used. Reading walks the shared field table, so a field added there becomes required in the
 * file as well. Only the "book" entry, which names a separate text file, may be absent. Wrong
 * content is reported by throwing MalformedSettings, which LoadAISettings turns into a log line
 * and the fallback.
 */
#include "engine/ai_settings_file.h"

#include <stdexcept>
#include <string>

#include "engine/ai_settings_fields.h"
#include "platform/authored/authored_file.h"
#include "platform/core/assets_folder.h"
#include "platform/core/log.h"

namespace Chess {
namespace {

using Json = Platform::Authored::Json;

// Unlike a look, the engine's settings are taken whole or not at all: a search set up from half a
// file could be one nobody chose (no time limit beside an old depth, say).
class MalformedSettings : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The result refers into the given object, so it is valid only while that object lives.
const Json& Field(const Json& object, const char* name) {
  const auto found = object.find(name);
  if (found == object.end()) throw MalformedSettings(std::string("missing \"") + name + "\"");
  return *found;
}

void ReadField(const Json& object, const SettingField& setting, AISettings& settings) {
  const std::string name(setting.name);
  const Json& value = Field(object, name.c_str());
  std::visit(SettingFieldVisitor{
                 [&](const IntSettingField& field) {
                   // The range is checked in 64 bits before the value is narrowed to int, so a
                   // number too big for int is refused rather than cut. For searchTimeMillis 1 and
                   // 86400000 pass, 0 does not.
                   if (!value.is_number_integer() || value.get<int64_t>() < field.min || value.get<int64_t>() > field.max)
                     throw MalformedSettings("\"" + name + "\" is not a whole number from " + std::to_string(field.min) +
                                             " to " + std::to_string(field.max));
                   settings.*field.field = value.get<int>();
                 },
                 [&](const BoolSettingField& field) {
                   if (!value.is_boolean()) throw MalformedSettings("\"" + name + "\" is not true or false");
                   settings.*field.field = value.get<bool>();
                 },
                 [&](const PromotionSettingField&) {
                   // A value that is not a string takes the same path as an unknown name. Names
                   // must match exactly, capitals included.
                   const auto mode = value.is_string() ? PromotionModeFromName(value.get<std::string>()) : std::nullopt;
                   if (!mode) throw MalformedSettings("\"" + name + "\" is not " + PromotionModeChoices(true));
                   settings.promotionsToSearch = *mode;
                 },
             },
             setting.kind);
}

// Everything is read into a copy first, so a file that fails half-way changes nothing. A file that
// cannot be read at all has said so in the log already.
bool ReadSettings(AISettings& settings, const std::filesystem::path& file) {
  const std::optional<Json> json = Platform::Authored::ReadAuthoredJson(file, "AI settings");
  if (!json) return false;
  // Starting from the current settings carries over what the file does not set, such as the
  // diagnostics pointer.
  AISettings read = settings;
  for (const SettingField& setting : settingFields) ReadField(*json, setting, read);
  // Without this, a file that names no book would keep the one loaded earlier.
  read.book.clear();
  if (const auto book = json->find("book"); book != json->end()) {
    if (!book->is_string()) throw MalformedSettings("\"book\" is not a file name");
    // The book's name is resolved against the settings file's own folder, not the working
    // directory.
    std::optional<std::string> text =
        Platform::Authored::ReadAuthoredText(file.parent_path() / book->get<std::string>(), "opening book");
    // A named book that cannot be read rejects the whole file, even though every other field was
    // good.
    if (!text) return false;
    read.book = std::move(*text);
  }
  // Assigning keeps the abort listeners already added to these settings, since AbortListeners
  // ignores the source's on assignment.
  settings = read;
  return true;
}

}  // namespace

// Sets the fields of the table and empties the book; listeners and diagnostics stay as they are.
void ApplyShippedAISettings(AISettings& settings) {
  for (const SettingField& setting : settingFields)
    std::visit(SettingFieldVisitor{
                   [&](const IntSettingField& field) { settings.*field.field = field.shipped; },
                   [&](const BoolSettingField& field) { settings.*field.field = field.shipped; },
                   [&](const PromotionSettingField& field) { settings.promotionsToSearch = field.shipped; },
               },
               setting.kind);
  settings.book.clear();
}

std::filesystem::path AISettingsAssetPath() { return Platform::AssetsFolder() / "ai_settings.json"; }

// A false result and a MalformedSettings both end in the shipped values, so nothing of the
// rejected file remains. Other exceptions pass through to the caller.
void LoadAISettings(AISettings& settings, const std::filesystem::path& file) {
  try {
    if (ReadSettings(settings, file)) return;
  } catch (const MalformedSettings& error) {
    Platform::Log("AI settings: " + std::string(error.what()) + " in " + file.string() + "; using the shipped values");
  }
  ApplyShippedAISettings(settings);
}

}  // namespace Chess

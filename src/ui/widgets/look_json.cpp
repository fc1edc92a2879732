/*
 * Turns parsed JSON into typed look values. The Read overloads go through one template that leaves
 * the target alone when the key is absent and throws when the value does not convert, and the
 * section readers apply them to whole groups of fields. Errors travel as exceptions up to LoadLook
 * in the header, which drops the half-filled look, so nothing here needs to undo earlier
 * assignments.
 */
#include "ui/widgets/look_json.h"

#include <fstream>
#include <sstream>

#include "board_view/colour_text.h"
#include "platform/core/log.h"

namespace Kora::Widgets {
namespace {

// The library converts between number kinds, so 3.7 read into an int becomes 3 without an error,
// while a string or null for a number throws.
template <typename T>
void ReadTyped(const Json& section, const char* key, T& value) {
  const auto found = section.find(key);
  if (found == section.end()) return;
  try {
    value = found->get<T>();
  } catch (const Json::exception&) {
    // Rethrown as MalformedLook so that the log line names the key.
    throw MalformedLook(std::string("\"") + key + "\" has the wrong type");
  }
}

}  // namespace

void Read(const Json& section, const char* key, float& value) { ReadTyped(section, key, value); }
void Read(const Json& section, const char* key, int& value) { ReadTyped(section, key, value); }
void Read(const Json& section, const char* key, std::string& value) { ReadTyped(section, key, value); }

void Read(const Json& section, const char* key, Chess::Game::Colour& value) {
  std::string text;
  ReadTyped(section, key, text);
  // Empty means the key was absent, or was written as "", and both keep the default.
  if (text.empty()) return;
  const auto colour = Chess::Game::ColourFromHex(text);
  if (!colour) throw MalformedLook(std::string("\"") + key + "\" is not a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
  value = *colour;
}

void Read(const Json& section, const char* key, Runtime::Ease& value) {
  std::string name;
  ReadTyped(section, key, name);
  // As with colours, an absent or empty name keeps the default ease.
  if (name.empty()) return;
  const auto known = Runtime::EaseFromName(name);
  if (!known) throw MalformedLook("unknown ease \"" + name + "\"");
  value = *known;
}

void ReadPalette(const Json& colours, Palette& palette) {
  ReadEach<Chess::Game::Colour>(colours, {{"surface", &palette.surface},
                                          {"text", &palette.text},
                                          {"secondaryText", &palette.secondaryText},
                                          {"accent", &palette.accent},
                                          {"onAccent", &palette.onAccent}});
}

void ReadTypeScale(const Json& type, TypeScale& scale) {
  ReadEach<float>(type, {{"title", &scale.title}, {"body", &scale.body}, {"caption", &scale.caption}});
}

const Json& Section(const Json& json, const char* key) {
  // Static, so the returned reference stays valid after the call. When the section is found, the
  // reference points into `json`, which must outlive it.
  static const Json empty = Json::object();
  const auto found = json.find(key);
  if (found == json.end()) return empty;
  if (!found->is_object()) throw MalformedLook(std::string("\"") + key + "\" is not an object");
  return *found;
}

Json ParseLookFile(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw MalformedLook("cannot open it");
  std::ostringstream text;
  text << stream.rdbuf();
  // An empty file also fails here, since empty text is not valid JSON; the parser's error derives
  // from std::exception, which LoadLook catches.
  Json json = Json::parse(text.str());
  if (!json.is_object()) throw MalformedLook("it is not a JSON object");
  return json;
}

void LogDefaultsUsed(std::string_view what, const std::filesystem::path& file, const std::exception& error) {
  Platform::Log(std::string(what) + ": " + file.string() + ": " + error.what() + "; using the defaults");
}

}  // namespace Kora::Widgets

#pragma once
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "runtime/tween/ease.h"
#include "ui/widgets/palette.h"
#include "ui/widgets/type_scale.h"
#include "view/colour.h"

// Reading a screen's authored look from its JSON file in the assets folder: a key the file leaves
// out keeps the default in code, a key of the wrong kind makes the whole file malformed.
namespace Kora::Widgets {

using Json = nlohmann::json;

class MalformedLook : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

void Read(const Json& section, const char* key, float& value);
void Read(const Json& section, const char* key, int& value);
void Read(const Json& section, const char* key, std::string& value);
// "#RRGGBB" or "#RRGGBBAA".
void Read(const Json& section, const char* key, Chess::Game::Colour& value);
// An ease by its name ("outBack").
void Read(const Json& section, const char* key, Runtime::Ease& value);
// Each of the named fields, of one kind, from the section.
template <typename Value>
void ReadEach(const Json& section, std::initializer_list<std::pair<const char*, Value*>> fields) {
  for (const auto& [key, value] : fields) Read(section, key, *value);
}
// The palette's keys of a "colours" section.
void ReadPalette(const Json& colours, Palette& palette);
// The scale's keys of a "type" section.
void ReadTypeScale(const Json& type, TypeScale& scale);
// The object under `key`, or an empty one.
const Json& Section(const Json& json, const char* key);

// `read` fills the defaults from the parsed file. A missing or malformed file gives the defaults and
// one log line naming `what`; nothing here throws.
template <typename Look>
Look LoadLook(const std::filesystem::path& file, std::string_view what, const std::function<void(const Json&, Look&)>& read);

// The parsed file; throws MalformedLook or the parser's error.
Json ParseLookFile(const std::filesystem::path& file);
void LogDefaultsUsed(std::string_view what, const std::filesystem::path& file, const std::exception& error);

template <typename Look>
Look LoadLook(const std::filesystem::path& file, std::string_view what, const std::function<void(const Json&, Look&)>& read) {
  Look look;
  try {
    read(ParseLookFile(file), look);
    return look;
  } catch (const std::exception& error) {
    LogDefaultsUsed(what, file, error);
    return Look{};
  }
}

}  // namespace Kora::Widgets

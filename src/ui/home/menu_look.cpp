/*
 * Loads the look of a menu screen in two layers and answers lookups by key. LoadMenuLook starts
 * from the built-in defaults, applies the theme file, then the screen's file, each through
 * ReadFile, which commits a file whole or not at all. ReadTheme handles the fixed fields and
 * serves both layers; ReadScreen adds the free-form maps. The lookup methods share Find and differ
 * in what they give for an absent key.
 */
#include "ui/home/menu_look.h"

#include "platform/core/assets_folder.h"
#include "ui/widgets/look_json.h"

namespace Kora {
namespace {

using Widgets::Json;
using Widgets::Read;
using Widgets::Section;

void ReadTheme(const Json& json, MenuLook& look) {
  const Json& colours = Section(json, "colours");
  MenuLook::Colours& c = look.colours;
  Widgets::ReadPalette(colours, c);
  // ReadPalette fills the fields inherited from Widgets::Palette; these four are the ones
  // MenuLook::Colours adds, so a further colour needs an entry here.
  Widgets::ReadEach<Chess::Game::Colour>(
      colours, {{"background", &c.background}, {"raised", &c.raised}, {"star", &c.star}, {"dim", &c.dim}});
  const Json& type = Section(json, "type");
  Widgets::ReadTypeScale(type, look.type);
  Read(type, "heading", look.type.heading);
  MenuLook::Layout& l = look.layout;
  Widgets::ReadEach<float>(Section(json, "layout"), {{"margin", &l.margin}, {"topRowCentre", &l.topRowCentre},
                             {"buttonHeight", &l.buttonHeight}, {"buttonRadius", &l.buttonRadius},
                             {"cardRadius", &l.cardRadius}, {"spacing", &l.spacing}, {"iconSize", &l.iconSize},
                             {"roundButtonSize", &l.roundButtonSize}, {"pillWidth", &l.pillWidth},
                             {"pillHeight", &l.pillHeight}});
}

// Every entry of the section `key`, each of the value's kind.
template <typename Value>
void ReadAll(const Json& json, const char* key, std::map<std::string, Value, std::less<>>& into) {
  const Json& section = Section(json, key);
  for (const auto& item : section.items()) {
    Value value{};
    Read(section, item.key().c_str(), value);
    // Overwrites an entry of the same name and leaves the others alone. Keys are not checked
    // against a list, so a new text or number needs no change here, and a misspelt one is stored
    // but not found by the lookup.
    into[item.key()] = value;
  }
}

void ReadScreen(const Json& json, MenuLook& look) {
  ReadTheme(json, look);
  ReadAll(json, "texts", look.texts);
  ReadAll(json, "settings", look.settings);
  ReadAll(json, "numbers", look.numbers);
  ReadAll(json, "eases", look.eases);
}

// Reads the file into a copy, so a fault halfway leaves `look` as it was.
template <typename Reader>
void ReadFile(const std::filesystem::path& file, MenuLook& look, Reader reader) {
  try {
    // The copy starts from what earlier layers gave, not from bare defaults, so fields this file
    // leaves out keep the theme's values.
    MenuLook read = look;
    reader(Widgets::ParseLookFile(file), read);
    look = std::move(read);
  } catch (const std::exception& fault) {
    Widgets::LogDefaultsUsed("Menu look", file, fault);
  }
}

template <typename Map, typename Value>
Value Find(const Map& map, std::string_view key, Value fallback) {
  // The maps compare with std::less<>, which lets a string_view be looked up without building a
  // std::string.
  const auto found = map.find(key);
  return found == map.end() ? fallback : found->second;
}

}  // namespace

std::string MenuLook::Text(std::string_view key) const { return Find(texts, key, std::string(key)); }
float MenuLook::Number(std::string_view key, float fallback) const { return Find(numbers, key, fallback); }
Runtime::Ease MenuLook::EaseOf(std::string_view key, Runtime::Ease fallback) const { return Find(eases, key, fallback); }
// An absent setting gives an empty string, unlike Text, which gives the key: a key shown as a
// label is harmless, but one used as a web address would not work.
std::string MenuLook::Setting(std::string_view key) const { return Find(settings, key, std::string()); }

std::filesystem::path MenuAssetPath(std::string_view fileName) { return Platform::AssetsFolder() / "ui" / fileName; }

MenuLook LoadMenuLook(const std::filesystem::path& screenFile, const std::filesystem::path& themeFile) {
  MenuLook look;
  // The theme has to come first: the later file wins, so the other order would let the theme undo
  // a screen's own colours or spacing.
  ReadFile(themeFile, look, ReadTheme);
  ReadFile(screenFile, look, ReadScreen);
  return look;
}

}  // namespace Kora

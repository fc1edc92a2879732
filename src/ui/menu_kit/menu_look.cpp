/*
 * Loads a menu screen's look in two layers and answers lookups by key. The theme file is read
 * first, and its result is the starting point for the screen's file. Colours, type and layout go
 * into fixed members, while texts, settings, numbers and eases go into maps under whatever names
 * the file uses. The getters search those maps and give a fallback for a missing key.
 */
#include "ui/menu_kit/menu_look.h"

#include "platform/authored/authored_file.h"
#include "platform/core/assets_folder.h"
#include "ui/widgets/look_fields.h"

namespace Kora {
namespace {

using namespace Widgets;

// Used for both files: ReadScreen calls it again, so a screen can override single theme values.
// The four maps are not read here, so such entries in the theme file have no effect.
void ReadTheme(Fields& json, MenuLook& look) {
  MenuLook::Colours& c = look.colours;
  json.Section("colours", [&](Fields& colours) {
    ReadPalette(colours, c);
    Each<Chess::Game::Colour>(colours, ColourValue,
                              {{"background", &c.background}, {"raised", &c.raised}, {"star", &c.star},
                               {"dim", &c.dim}});
  });
  json.Section("type", [&](Fields& type) {
    ReadTypeScale(type, look.type);
    TypeSize(type, "heading", look.type.heading);
  });
  MenuLook::Layout& l = look.layout;
  json.Section("layout", [&](Fields& layout) {
    Each<float>(layout, Length,
                {{"margin", &l.margin}, {"topRowCentre", &l.topRowCentre}, {"buttonHeight", &l.buttonHeight},
                 {"buttonRadius", &l.buttonRadius}, {"cardRadius", &l.cardRadius}, {"spacing", &l.spacing},
                 {"iconSize", &l.iconSize}, {"roundButtonSize", &l.roundButtonSize}, {"pillWidth", &l.pillWidth},
                 {"pillHeight", &l.pillHeight}, {"maxContentWidth", &l.maxContentWidth}});
  });
}

// Every entry of the section `key`, each read as `kind` reads it; a refused one is left out, so
// its user's fallback stands.
template <typename Value, typename Kind>
void ReadAll(Fields& json, const char* key, std::map<std::string, Value, std::less<>>& into, Kind kind) {
  // The keys come from the file, so a new text or number needs no change here. Storing by name
  // replaces a value already held under it.
  json.Keys(key, [&](Fields& section, const std::string& name) {
    Value value{};
    if (kind(section, name, value)) into[name] = value;
  });
}

void ReadScreen(Fields& json, MenuLook& look) {
  ReadTheme(json, look);
  ReadAll(json, "texts", look.texts, TextValue);
  ReadAll(json, "settings", look.settings, TextValue);
  ReadAll(json, "numbers", look.numbers, FreeNumber);
  ReadAll(json, "eases", look.eases, EaseValue);
}

// The maps compare with std::less<>, so a string_view key is looked up without building a string.
// The result is a copy, and its type follows the fallback's.
template <typename Map, typename Value>
Value Find(const Map& map, std::string_view key, Value fallback) {
  const auto found = map.find(key);
  return found == map.end() ? fallback : found->second;
}

}  // namespace

// The key is copied into a string of its own, so the result does not depend on the caller's view.
std::string MenuLook::Text(std::string_view key) const { return Find(texts, key, std::string(key)); }
float MenuLook::Number(std::string_view key, float fallback) const { return Find(numbers, key, fallback); }
Runtime::Ease MenuLook::EaseOf(std::string_view key, Runtime::Ease fallback) const { return Find(eases, key, fallback); }
// A missing setting comes back as an empty string, unlike a missing text, which shows its key.
std::string MenuLook::Setting(std::string_view key) const { return Find(settings, key, std::string()); }

std::filesystem::path MenuAssetPath(std::string_view fileName) { return Platform::AssetsFolder() / "ui" / fileName; }

MenuLook LoadMenuLook(const std::filesystem::path& screenFile, const std::filesystem::path& themeFile) {
  const MenuLook theme = Platform::Authored::LoadAuthored<MenuLook>(themeFile, "menu theme", ReadTheme);
  // The theme is the base here: if it sets margin to 20 and the screen's file leaves margin out,
  // the result has 20.
  return Platform::Authored::LoadAuthored<MenuLook>(screenFile, "menu look", ReadScreen, theme);
}

}  // namespace Kora

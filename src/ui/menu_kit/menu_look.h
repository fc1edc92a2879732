#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "runtime/tween/ease.h"
#include "ui/widgets/palette.h"
#include "ui/widgets/type_scale.h"
#include "view/colour.h"

namespace Kora {

// The authored look of the menu screens (home, colour choice, settings, rating, shop): the shared
// palette, type and spacing of "ui/menu_theme.json", and one screen's own texts, timings, eases and
// settings (web addresses) from its file. Lengths are canvas units of the 540×960 reference.
struct MenuLook {
  struct Colours : Widgets::Palette {
    Chess::Game::Colour background{0x1E / 255.0f, 0x22 / 255.0f, 0x2B / 255.0f, 1.0f};
    Chess::Game::Colour raised{0x36 / 255.0f, 0x3D / 255.0f, 0x4A / 255.0f, 1.0f};
    Chess::Game::Colour star{0xF4 / 255.0f, 0xC5 / 255.0f, 0x42 / 255.0f, 1.0f};
    Chess::Game::Colour dim{0.0f, 0.0f, 0.0f, 0.7f};
  } colours;

  struct Type : Widgets::TypeScale {
    float heading = 30.0f;
  } type;

  struct Layout {
    float margin = 24.0f;
    float topRowCentre = 56.0f;
    float buttonHeight = 64.0f;
    float buttonRadius = 16.0f;
    float cardRadius = 24.0f;
    float spacing = 16.0f;
    float iconSize = 28.0f;
    float roundButtonSize = 56.0f;
    float pillWidth = 88.0f;
    float pillHeight = 44.0f;
    // Buttons and cards grow no wider than this on a wide canvas (a tablet, a screen lying down).
    float maxContentWidth = 492.0f;
  } layout;

  std::map<std::string, std::string, std::less<>> texts;
  std::map<std::string, float, std::less<>> numbers;
  std::map<std::string, Runtime::Ease, std::less<>> eases;
  std::map<std::string, std::string, std::less<>> settings;

  // A text the file does not give shows its key, so a gap in the file is seen, not hidden.
  std::string Text(std::string_view key) const;
  float Number(std::string_view key, float fallback) const;
  Runtime::Ease EaseOf(std::string_view key, Runtime::Ease fallback) const;
  std::string Setting(std::string_view key) const;
};

// "ui/<name>" in the assets folder.
std::filesystem::path MenuAssetPath(std::string_view fileName);

// The theme, then the screen's file over it ("texts", "numbers", "eases", "settings", and any of
// "colours", "type", "layout" to differ from the theme). A missing or malformed file keeps what was
// read before it and logs one line; nothing here throws.
MenuLook LoadMenuLook(const std::filesystem::path& screenFile,
                      const std::filesystem::path& themeFile = MenuAssetPath("menu_theme.json"));

}  // namespace Kora

#pragma once
#include <cstdint>
#include <filesystem>
#include <map>

#include "view/colour.h"

namespace Kora::Widgets {

// The light interface, made from the dark one the looks are authored in: each colour of the
// authored palette has its light counterpart in one table ("ui/light_palette.json"), so no look
// file is written twice. A colour the table does not name (a screen's own shade) is turned by
// `LightByRule`. Either way the colour's opacity stays.
struct LightPalette {
  // 0xRRGGBB of the dark colour to its light counterpart.
  std::map<std::uint32_t, Chess::Game::Colour> counterparts;

  Chess::Game::Colour Lighten(Chess::Game::Colour dark) const;
};

// Lightness turned over in the Oklab space (so a step of lightness looks the same size in both
// interfaces) with hue and chroma kept: the dark interface's darkest surfaces become the light
// one's lightest, its light texts dark ones.
Chess::Game::Colour LightByRule(Chess::Game::Colour dark);

// The table, as "colours": {"#RRGGBB": "#RRGGBB", ...}. A file that cannot be read leaves it empty
// (every colour by the rule) with one log line.
LightPalette LoadLightPalette(const std::filesystem::path& file);
std::filesystem::path LightPaletteAssetPath();

// The contrast ratio of two opaque colours as the web's accessibility guidelines define it, 1 to 21.
float ContrastRatio(Chess::Game::Colour a, Chess::Game::Colour b);

}  // namespace Kora::Widgets

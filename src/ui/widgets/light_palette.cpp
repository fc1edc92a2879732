/*
 * Turns colours authored for the dark interface into light ones. Lighten first looks for the
 * colour in the table that LoadLightPalette fills, and otherwise falls back to LightByRule, which
 * goes through Oklab and back. Loading and lookup share Key, so both round a colour in the same
 * way and meet at the same entry.
 */
#include "ui/widgets/light_palette.h"

#include <algorithm>
#include <cmath>

#include "platform/authored/authored_file.h"
#include "platform/core/assets_folder.h"
#include "platform/core/log.h"
#include "view/colour_text.h"

namespace Kora::Widgets {
namespace {

using Chess::Game::Colour;

// Rounds each channel to 8 bits: (1, 0.5, 0) becomes 0xFF8000. Opacity is left out, so a
// translucent shade finds the same entry as the solid one.
std::uint32_t Key(Colour colour) {
  auto channel = [](float value) { return static_cast<std::uint32_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); };
  return channel(colour.r) << 16 | channel(colour.g) << 8 | channel(colour.b);
}

float ToLinear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }
// Clamped first because a colour coming back from Oklab may lie outside what sRGB can show, and a
// negative channel has to end at 0.
float ToGamma(float c) {
  c = std::clamp(c, 0.0f, 1.0f);
  return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f;
}

// Lightness from 0 (black) to 1 (white), then the green-red and blue-yellow axes.
struct Lab {
  float l, a, b;
};

// Björn Ottosson's Oklab, from linear sRGB and back.
Lab ToOklab(Colour colour) {
  const float r = ToLinear(colour.r), g = ToLinear(colour.g), b = ToLinear(colour.b);
  const float l = std::cbrt(0.4122214708f * r + 0.5363325363f * g + 0.0514459929f * b);
  const float m = std::cbrt(0.2119034982f * r + 0.6806995451f * g + 0.1073969566f * b);
  const float s = std::cbrt(0.0883024619f * r + 0.2817188376f * g + 0.6299787005f * b);
  return {0.2104542553f * l + 0.7936177850f * m - 0.0040720468f * s,
          1.9779984951f * l - 2.4285922050f * m + 0.4505937099f * s,
          0.0259040371f * l + 0.7827717662f * m - 0.8086757660f * s};
}

// The cubes undo the cube roots of ToOklab. A negative base is fine for std::pow here, since the
// exponent is a whole number.
Colour FromOklab(Lab lab, float alpha) {
  const float l = std::pow(lab.l + 0.3963377774f * lab.a + 0.2158037573f * lab.b, 3.0f);
  const float m = std::pow(lab.l - 0.1055613458f * lab.a - 0.0638541728f * lab.b, 3.0f);
  const float s = std::pow(lab.l - 0.0894841775f * lab.a - 1.2914855480f * lab.b, 3.0f);
  return {ToGamma(4.0767416621f * l - 3.3077115913f * m + 0.2309699292f * s),
          ToGamma(-1.2684380046f * l + 2.6097574011f * m - 0.3413193965f * s),
          ToGamma(-0.0041960863f * l - 0.7034186147f * m + 1.7076147010f * s), alpha};
}

// Relative luminance: the weights apply to linear light, so each channel is converted first.
float Luminance(Colour c) { return 0.2126f * ToLinear(c.r) + 0.7152f * ToLinear(c.g) + 0.0722f * ToLinear(c.b); }

}  // namespace

Colour LightByRule(Colour dark) {
  // The dark interface spans lightness from its background (about 0.25) to its text (about 0.96);
  // the turn maps that span onto itself the other way round.
  constexpr float kSpan = 1.2f;
  Lab lab = ToOklab(dark);
  // A background at 0.25 goes to 0.95 and a text at 0.96 to 0.24. Anything darker than 0.2 would
  // pass 1 and is held there, so black becomes white, while white becomes 0.2, a dark grey.
  lab.l = std::clamp(kSpan - lab.l, 0.0f, 1.0f);
  return FromOklab(lab, dark.a);
}

Colour LightPalette::Lighten(Colour dark) const {
  const auto found = counterparts.find(Key(dark));
  if (found == counterparts.end()) return LightByRule(dark);
  Colour light = found->second;
  // The opacity comes from the colour asked for, whatever the table's entry holds.
  light.a = dark.a;
  return light;
}

LightPalette LoadLightPalette(const std::filesystem::path& file) {
  return Platform::Authored::LoadAuthored<LightPalette>(
      file, "light palette", [](Platform::Authored::Fields& json, LightPalette& palette) {
        json.Keys("colours", [&](Platform::Authored::Fields& colours, const std::string& name) {
          const std::optional<Colour> dark = Chess::Game::ColourFromHex(name);
          Colour light;
          if (!dark) {
            Platform::Log("light palette: the key \"" + name + "\" is no colour \"#RRGGBB\"; it is ignored");
            return;
          }
          // An entry whose value doesn't parse is not stored, so that colour is turned by the
          // rule; the other entries still load.
          if (colours.Parsed(name, light, Chess::Game::ColourFromHex, Chess::Game::colourExpected))
            palette.counterparts[Key(*dark)] = light;
        });
      });
}

std::filesystem::path LightPaletteAssetPath() { return Platform::AssetsFolder() / "ui" / "light_palette.json"; }

// The order of the arguments doesn't matter and opacity is ignored. Black on white gives 1.05 /
// 0.05 = 21, equal colours give 1.
float ContrastRatio(Colour a, Colour b) {
  const float la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

}  // namespace Kora::Widgets

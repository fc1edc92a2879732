/*
 * Builds the text strip's look from JSON through LoadAuthoredJson, turning each colour string into
 * a Colour with ColourOf and taking the sizes as plain numbers.
 */
#include "strip_look.h"

#include <string>

#include "authored_json.h"
#include "board_view/colour_text.h"

namespace Zelvar {
namespace {

// Throws rather than picking a default, so a colour that cannot be read stops the whole look from
// being built, and the message carries the text at fault.
Chess::Game::Colour ColourOf(const std::string& text) {
  const auto colour = Chess::Game::ColourFromHex(text);
  if (!colour) throw std::invalid_argument("not a colour: " + text);
  return *colour;
}

}  // namespace

StripLook LoadStripLook(const std::filesystem::path& assetsFolder) {
  return LoadAuthoredJson<StripLook>(assetsFolder / "game" / "text_strip.json", "text strip look",
                                     [](const nlohmann::json& json) {
                                       // The defaults do not fill gaps: at() throws on an absent
                                       // key, so the file must hold all five colours and all four
                                       // sizes.
                                       StripLook look;
                                       look.background = ColourOf(json.at("background"));
                                       look.text = ColourOf(json.at("text"));
                                       look.secondary = ColourOf(json.at("secondary"));
                                       look.positive = ColourOf(json.at("positive"));
                                       look.negative = ColourOf(json.at("negative"));
                                       look.titleSize = json.at("titleSize");
                                       look.bodySize = json.at("bodySize");
                                       look.captionSize = json.at("captionSize");
                                       look.margin = json.at("margin");
                                       return look;
                                     });
}

}  // namespace Zelvar

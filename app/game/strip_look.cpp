#include "strip_look.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "board_view/colour_text.h"
#include "platform/core/log.h"

namespace Zelvar {
namespace {

Chess::Game::Colour ColourOf(const std::string& text) {
  const auto colour = Chess::Game::ColourFromHex(text);
  if (!colour) throw std::invalid_argument("not a colour: " + text);
  return *colour;
}

}  // namespace

StripLook LoadStripLook(const std::filesystem::path& assetsFolder) {
  const std::filesystem::path file = assetsFolder / "game" / "text_strip.json";
  try {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("missing");
    const nlohmann::json json = nlohmann::json::parse(in);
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
  } catch (const std::exception& error) {
    Platform::Log("text strip look " + file.string() + " not used (" + error.what() + "); the shipped look is");
    return StripLook{};
  }
}

}  // namespace Zelvar

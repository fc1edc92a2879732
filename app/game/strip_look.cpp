#include "strip_look.h"

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/log.h"

namespace Zelvar {
namespace {

// "#RRGGBB" or "#RRGGBBAA".
Chess::Game::Colour ColourOf(const std::string& text) {
  unsigned r = 0, g = 0, b = 0, a = 255;
  const bool withAlpha = text.size() == 9;
  if (text.size() != 7 && !withAlpha) throw std::invalid_argument("colour " + text);
  const int read = withAlpha ? std::sscanf(text.c_str(), "#%2x%2x%2x%2x", &r, &g, &b, &a)
                             : std::sscanf(text.c_str(), "#%2x%2x%2x", &r, &g, &b);
  if (read != (withAlpha ? 4 : 3)) throw std::invalid_argument("colour " + text);
  return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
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

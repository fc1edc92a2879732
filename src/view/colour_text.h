#pragma once
#include <optional>
#include <string_view>

#include "view/colour.h"

namespace Chess::Game {

namespace ColourText {
inline int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace ColourText

// What an authored colour is written as, for the log line that refuses another text.
inline constexpr std::string_view colourExpected = "a colour \"#RRGGBB\" or \"#RRGGBBAA\"";

// "#RRGGBB" or "#RRGGBBAA" (hex digits); nothing for any other text.
inline std::optional<Colour> ColourFromHex(std::string_view text) {
  if (text.size() != 7 && text.size() != 9) return std::nullopt;
  if (text[0] != '#') return std::nullopt;
  float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
  for (std::size_t i = 1, channel = 0; i < text.size(); i += 2, ++channel) {
    const int high = ColourText::HexDigit(text[i]);
    const int low = ColourText::HexDigit(text[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    channels[channel] = static_cast<float>(high * 16 + low) / 255.0f;
  }
  return Colour{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace Chess::Game

#pragma once
#include <optional>
#include <string_view>

#include "view/colour.h"

namespace Chess::Game {

// "#RRGGBB" or "#RRGGBBAA" (hex digits); nothing for any other text.
std::optional<Colour> ColourFromHex(std::string_view text);

}  // namespace Chess::Game

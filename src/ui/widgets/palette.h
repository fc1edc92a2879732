#pragma once
#include "view/colour.h"

namespace Kora::Widgets {

// The colours every screen shares, as the theme ships them; a screen's look adds its own beside them.
struct Palette {
  Chess::Game::Colour surface{0x2A / 255.0f, 0x30 / 255.0f, 0x3C / 255.0f, 1.0f};
  Chess::Game::Colour text{0xF2 / 255.0f, 0xF4 / 255.0f, 0xF8 / 255.0f, 1.0f};
  Chess::Game::Colour secondaryText{0xA9 / 255.0f, 0xB1 / 255.0f, 0xC1 / 255.0f, 1.0f};
  Chess::Game::Colour accent{0x58 / 255.0f, 0xB3 / 255.0f, 0x68 / 255.0f, 1.0f};
  Chess::Game::Colour onAccent = Chess::Game::Colour::White();
};

}  // namespace Kora::Widgets

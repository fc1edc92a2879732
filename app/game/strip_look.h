#pragma once
#include <filesystem>

#include "view/colour.h"

namespace Zelvar {

// The authored look of the text strip: colours and text sizes in logical pixels.
struct StripLook {
  Chess::Game::Colour background{0.118f, 0.133f, 0.169f, 1.0f};
  Chess::Game::Colour text{0.949f, 0.957f, 0.973f, 1.0f};
  Chess::Game::Colour secondary{0.663f, 0.694f, 0.757f, 1.0f};
  Chess::Game::Colour positive{0.345f, 0.702f, 0.408f, 1.0f};
  Chess::Game::Colour negative{0.886f, 0.365f, 0.365f, 1.0f};
  float titleSize = 30.0f;
  float bodySize = 22.0f;
  float captionSize = 16.0f;
  float margin = 24.0f;
};

// "game/text_strip.json" in the assets folder. A missing or malformed file gives the shipped look
// and one log line.
StripLook LoadStripLook(const std::filesystem::path& assetsFolder);

}  // namespace Zelvar

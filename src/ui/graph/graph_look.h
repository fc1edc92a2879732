#pragma once
#include <filesystem>
#include <string>

#include "view/colour.h"

namespace Kora {

// The authored look of the score graph: colours, sizes, and where the drawing area sits inside the
// game screen's graph panel (canvas units of the 540×960 reference).
struct GraphLook {
  Chess::Game::Colour greaterScoreColor{0x58 / 255.0f, 0xB3 / 255.0f, 0x68 / 255.0f, 1.0f};
  Chess::Game::Colour lowerScoreColor{0xE2 / 255.0f, 0x5D / 255.0f, 0x5D / 255.0f, 1.0f};
  Chess::Game::Colour dotConnectorColor{0xA9 / 255.0f, 0xB1 / 255.0f, 0xC1 / 255.0f, 0.6f};
  Chess::Game::Colour labelColor{0xF2 / 255.0f, 0xF4 / 255.0f, 0xF8 / 255.0f, 1.0f};
  // The line a chart with no score played yet shows instead, in the secondary text colour.
  std::string emptyText = "Your scores will show here";
  Chess::Game::Colour emptyColor{0xA9 / 255.0f, 0xB1 / 255.0f, 0xC1 / 255.0f, 1.0f};
  // Empty: a plain disc.
  std::string circleSprite;
  float dotSize = 25.0f;
  float lineWidth = 4.0f;
  float labelSize = 16.0f;
  // From the dot's centre up to the label's centre.
  float labelRise = 22.0f;
  float insetLeft = 8.0f;
  float insetRight = 8.0f;
  float insetBottom = 16.0f;
  float insetTop = 36.0f;
};

// "ui/graph.json" in the assets folder.
std::filesystem::path GraphLookAssetPath();

// A key the file leaves out keeps its default; a missing or malformed file gives the defaults and one
// log line.
GraphLook LoadGraphLook(const std::filesystem::path& file = GraphLookAssetPath());

}  // namespace Kora

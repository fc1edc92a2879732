#pragma once

namespace Chess::Game {

// A point on the screen, in pixels.
struct ScreenPoint {
  float x = 0.0f;
  float y = 0.0f;
};

}  // namespace Chess::Game

#pragma once

namespace Chess::Game {

// A point on the screen, in pixels.
struct ScreenPoint {
  float x = 0.0f;
  float y = 0.0f;
};

// A point in the board's world space (the orthographic camera's units).
struct WorldPoint {
  float x = 0.0f;
  float y = 0.0f;
};

}  // namespace Chess::Game

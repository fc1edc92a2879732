#pragma once

namespace Chess::Game {

// A point in the board's world space (the orthographic camera's units); z orders sprites in depth.
struct WorldPoint {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  friend constexpr bool operator==(WorldPoint, WorldPoint) = default;
};

}  // namespace Chess::Game

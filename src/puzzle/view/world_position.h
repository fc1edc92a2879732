#pragma once

namespace Chess::Game {

// A position in the board's world space; z orders sprites in depth.
struct WorldPosition {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  friend constexpr bool operator==(WorldPosition, WorldPosition) = default;
};

}  // namespace Chess::Game

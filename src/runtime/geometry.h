#pragma once
#include "view/world_point.h"

namespace Runtime {

using Chess::Game::WorldPoint;

// A size or a flat offset in world units.
struct Vec2 {
  float x = 0.0f;
  float y = 0.0f;
  friend constexpr bool operator==(Vec2, Vec2) = default;
};

inline constexpr WorldPoint operator+(WorldPoint a, WorldPoint b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline constexpr WorldPoint operator-(WorldPoint a, WorldPoint b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline constexpr WorldPoint operator*(WorldPoint a, float k) { return {a.x * k, a.y * k, a.z * k}; }

}  // namespace Runtime

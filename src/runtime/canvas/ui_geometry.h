#pragma once
#include <array>
#include <cmath>
#include <numbers>

#include "runtime/geometry.h"

namespace Runtime::Ui {

inline constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
inline constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
inline constexpr Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
// Component by component, as anchors scale a parent's size.
inline constexpr Vec2 Scaled(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

// An axis-aligned rectangle: the corner with the smallest x and y, and the size. On the canvas and
// on the screen y grows upwards, so `x, y` is the bottom-left corner.
struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Size() const { return {width, height}; }
  Vec2 Centre() const { return {x + width * 0.5f, y + height * 0.5f}; }
  bool Contains(Vec2 point) const { return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height; }
  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// Where a rectangle's own space sits in an outer one: point' = origin + scale · rotate(rotation) · point,
// rotation in degrees, anticlockwise.
struct Placement {
  Vec2 origin;
  float scale = 1.0f;
  float rotation = 0.0f;

  Vec2 Apply(Vec2 point) const {
    const float radians = rotation * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians) * scale;
    const float s = std::sin(radians) * scale;
    return {origin.x + c * point.x - s * point.y, origin.y + s * point.x + c * point.y};
  }
  // The point of the inner space that Apply takes to `outer`; a zero scale has none, and gives the origin.
  Vec2 Inverse(Vec2 outer) const {
    if (scale == 0.0f) return {};
    const float radians = rotation * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians) / scale;
    const float s = std::sin(radians) / scale;
    const Vec2 d = outer - origin;
    return {c * d.x + s * d.y, -s * d.x + c * d.y};
  }
  // This placement after `inner`: the inner space placed in this one's outer space.
  Placement Then(const Placement& inner) const {
    return {Apply(inner.origin), scale * inner.scale, rotation + inner.rotation};
  }
};

}  // namespace Runtime::Ui

#pragma once
#include <span>
#include <string_view>

#include "runtime/geometry.h"
#include "runtime/sprite.h"
#include "view/colour.h"

namespace Runtime {

using Chess::Game::Colour;

// Where a text sits in its box.
enum class Alignment { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };

struct TextStyle {
  // Height of the font in world units.
  float size = 0.25f;
  bool bold = false;
  Colour colour = Colour::White();
  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

// Draws in world units through the main camera. Renderers call it from Draw; the SDL painter
// turns it into pixels, a test painter records the calls.
class Painter {
 public:
  virtual ~Painter() = default;
  virtual void DrawSprite(const Sprite& sprite, WorldPoint centre, float scale, Colour tint) = 0;
  // The text inside the box (centre and size in world units), `inset` world units from its edges;
  // a line break starts a new line.
  virtual void DrawText(std::string_view text, const TextStyle& style, WorldPoint boxCentre, Vec2 boxSize,
                        Alignment alignment, float inset) = 0;
  // Triangles of one colour, three indices each, into world-space vertices. `coverage` is either
  // empty or one value per vertex, 0..1, that scales the colour's opacity there and is blended
  // across each triangle: a ramp from 1 to 0 along a shape's outline anti-aliases its edge.
  virtual void DrawTriangles(std::span<const Vec2> vertices, std::span<const int> indices, Colour colour,
                             std::span<const float> coverage) = 0;
};

}  // namespace Runtime

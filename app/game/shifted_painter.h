#pragma once
#include <vector>

#include "runtime/painter.h"

namespace Zelvar {

// Draws the world moved sideways by `dx` world units, so the board rides along with the screen it
// belongs to while that screen slides in or out.
class ShiftedPainter final : public Runtime::Painter {
 public:
  ShiftedPainter(Runtime::Painter& painter, float dx) : painter_(painter), dx_(dx) {}

  void DrawSprite(const Runtime::Sprite& sprite, Runtime::WorldPoint centre, float scale, Runtime::Colour tint) override {
    painter_.DrawSprite(sprite, Shifted(centre), scale, tint);
  }
  void DrawText(std::string_view text, const Runtime::TextStyle& style, Runtime::WorldPoint boxCentre,
                Runtime::Vec2 boxSize, Runtime::Alignment alignment, float inset) override {
    painter_.DrawText(text, style, Shifted(boxCentre), boxSize, alignment, inset);
  }
  void DrawTriangles(std::span<const Runtime::Vec2> vertices, std::span<const int> indices, Runtime::Colour colour,
                     std::span<const float> coverage) override {
    shifted_.assign(vertices.begin(), vertices.end());
    for (Runtime::Vec2& vertex : shifted_) vertex.x += dx_;
    painter_.DrawTriangles(shifted_, indices, colour, coverage);
  }

 private:
  Runtime::WorldPoint Shifted(Runtime::WorldPoint point) const {
    point.x += dx_;
    return point;
  }

  Runtime::Painter& painter_;
  const float dx_;
  std::vector<Runtime::Vec2> shifted_;
};

}  // namespace Zelvar

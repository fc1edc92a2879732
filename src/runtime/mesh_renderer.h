#pragma once
#include <vector>

#include "runtime/painter.h"
#include "runtime/renderer.h"

namespace Runtime {

// Triangles of one colour; the vertices are local to the object (moved and scaled with it).
class MeshRenderer final : public Copyable<MeshRenderer, Renderer> {
 public:
  std::vector<Vec2> vertices;
  // Three per triangle.
  std::vector<int> indices;
  // Empty, or the share of the colour's opacity at each vertex (see Painter::DrawTriangles).
  std::vector<float> coverage;
  Colour colour = Colour::White();
  void Draw(Painter& painter) const override;
};

}  // namespace Runtime

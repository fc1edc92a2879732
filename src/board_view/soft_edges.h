#pragma once
#include <span>
#include <vector>

#include "runtime/geometry.h"

namespace Chess::Game {

// A flat shape whose edge fades out over `width` instead of stopping at a pixel's boundary: drawn
// with its coverage, it has no stair steps at any angle.
struct SoftMesh {
  std::vector<Runtime::Vec2> vertices;
  std::vector<int> indices;
  // One per vertex: 1 inside, 0 on the outer edge of the ramp.
  std::vector<float> coverage;
};

// The shape's outline (its vertices' indices in order around it, either way round) is pulled in by
// half the width, and a ring of fully uncovered vertices half the width outside it fades the edge
// out: the ramp is centred on the true edge, so the shape keeps its size. The triangles keep their
// indices; the ring's vertices follow the shape's. A shape with no area (all on a point) stays so.
SoftMesh SoftenEdges(std::span<const Runtime::Vec2> vertices, std::span<const int> indices,
                     std::span<const int> outline, float width);

}  // namespace Chess::Game

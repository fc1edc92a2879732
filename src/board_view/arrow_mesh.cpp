/*
 * Builds an arrow as a flat triangle list and hands it to a renderer with softened edges. The
 * first overload derives one head size and calls the second, which fills the vertices and indices;
 * PutInto then passes both to SoftenEdges with the outline, so a mesh must be created before it is
 * put anywhere.
 */
#include "board_view/arrow_mesh.h"

#include <cmath>

#include "board_view/soft_edges.h"

namespace Chess::Game {
namespace {

using Runtime::Vec2;

constexpr float kSweptBack = 0.35f;

Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }

}  // namespace

void ArrowMesh::CreateArrowMesh(ArrowMesh& mesh, Vec2 start, Vec2 end, float lineWidth, float headSize, bool flatHead) {
  const float headLength = 2.0f * lineWidth + headSize;
  CreateArrowMesh(mesh, start, end, lineWidth, headLength, headLength, flatHead);
}

void ArrowMesh::CreateArrowMesh(ArrowMesh& mesh, Vec2 start, Vec2 end, float shaftWidth, float headLength,
                                float headWidth, bool flatHead) {
  const Vec2 along = end - start;
  const float length = std::hypot(along.x, along.y);
  // Start and end on one square: every vertex falls on the point, and nothing shows.
  const Vec2 d = length > 0.0f ? along * (1.0f / length) : Vec2{};
  // The direction turned a quarter clockwise: pointing up, (0, 1), gives (1, 0), so "- p" is the
  // left side of the arrow.
  const Vec2 p{d.y, -d.x};
  const Vec2 base = end - d * headLength;
  const float sweep = flatHead ? 0.0f : kSweptBack;
  const Vec2 barbs = base - d * (sweep * headLength);
  const float halfWidth = shaftWidth * 0.5f;
  mesh.vertices = {start - p * halfWidth, start + p * halfWidth,  base - p * halfWidth,
                   base + p * halfWidth,  end,                    barbs - p * (headWidth * 0.5f),
                   barbs + p * (headWidth * 0.5f)};
  // Two triangles for the shaft, three for the head, all wound clockwise while the head is wider
  // than the shaft. The numbers follow the vertex order above, as does the header's outline, so
  // reordering the vertices means changing all three.
  mesh.indices = {0, 2, 1, 1, 2, 3, 2, 5, 4, 2, 4, 3, 3, 4, 6};
}

void ArrowMesh::PutInto(Runtime::MeshRenderer& renderer, float edgeWidth) const {
  SoftMesh soft = SoftenEdges(vertices, indices, outline, edgeWidth);
  renderer.vertices = std::move(soft.vertices);
  renderer.indices = std::move(soft.indices);
  renderer.coverage = std::move(soft.coverage);
}

}  // namespace Chess::Game

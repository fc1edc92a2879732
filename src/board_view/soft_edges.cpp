/*
 * Turns a hard-edged triangle mesh into one with a coverage ramp round its border. SoftenEdges
 * copies the mesh, learns from the sign of the area which side is outside, moves each outline
 * vertex inwards along its corner's miter and adds a partner outside it. Two triangles per outline
 * edge then join the two rings. Indices in the outline are used unchecked, so they must be valid
 * for the vertices.
 */
#include "board_view/soft_edges.h"

#include <algorithm>
#include <cmath>

namespace Chess::Game {
namespace {

using Runtime::Vec2;

// A sharp corner's offset is cut at this many half-widths, so a spike never pokes far out.
constexpr float kMiterLimit = 4.0f;

// A vector of almost no length gives zero, so repeated outline points cause no division by zero.
Vec2 Normalised(Vec2 v) {
  const float length = std::hypot(v.x, v.y);
  return length > 1e-9f ? Vec2{v.x / length, v.y / length} : Vec2{};
}

float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

// Twice the signed area: positive when the outline runs anticlockwise.
float SignedArea(std::span<const Vec2> vertices, std::span<const int> outline) {
  float area = 0.0f;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Vec2 a = vertices[outline[i]];
    const Vec2 b = vertices[outline[(i + 1) % outline.size()]];
    area += a.x * b.y - b.x * a.y;
  }
  return area;
}

}  // namespace

SoftMesh SoftenEdges(std::span<const Vec2> vertices, std::span<const int> indices, std::span<const int> outline,
                     float width) {
  SoftMesh soft{{vertices.begin(), vertices.end()}, {indices.begin(), indices.end()},
                std::vector<float>(vertices.size(), 1.0f)};
  const std::size_t n = outline.size();
  if (n < 3) return soft;
  const float outward = SignedArea(vertices, outline) >= 0.0f ? 1.0f : -1.0f;
  auto normalOf = [&](std::size_t from, std::size_t to) {
    const Vec2 a = vertices[outline[from % n]];
    const Vec2 b = vertices[outline[to % n]];
    const Vec2 edge = Normalised({b.x - a.x, b.y - a.y});
    return Vec2{edge.y * outward, -edge.x * outward};
  };
  const float half = width * 0.5f;
  const int ringStart = static_cast<int>(soft.vertices.size());
  for (std::size_t i = 0; i < n; ++i) {
    const Vec2 before = normalOf(i + n - 1, i);
    const Vec2 after = normalOf(i, i + 1);
    // For a right-angled corner and a width of 2, half is 1 and the dot product about 0.707, so
    // reach is about 1.414 and the corner moves by 1 along both axes.
    const Vec2 miter = Normalised({before.x + after.x, before.y + after.y});
    // Along the miter, far enough that both edges move by half the width.
    const float reach = half / std::max(Dot(miter, after), 1.0f / kMiterLimit);
    // Read from the input, not from the moved copy, so corners already pulled in don't bend the
    // later ones.
    const Vec2 corner = vertices[outline[i]];
    soft.vertices[outline[i]] = {corner.x - miter.x * reach, corner.y - miter.y * reach};
    soft.vertices.push_back({corner.x + miter.x * reach, corner.y + miter.y * reach});
    soft.coverage.push_back(0.0f);
  }
  for (std::size_t i = 0; i < n; ++i) {
    const int inner = outline[i];
    const int nextInner = outline[(i + 1) % n];
    const int outer = ringStart + static_cast<int>(i);
    const int nextOuter = ringStart + static_cast<int>((i + 1) % n);
    soft.indices.insert(soft.indices.end(), {inner, nextInner, nextOuter, inner, nextOuter, outer});
  }
  return soft;
}

}  // namespace Chess::Game

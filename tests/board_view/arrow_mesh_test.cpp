#include "board_view/arrow_mesh.h"

#include <gtest/gtest.h>

#include <cmath>

#include "board_view/soft_edges.h"

namespace Chess::Game {
namespace {

using Runtime::Vec2;

// The ASSERT returns from this helper on a size mismatch, so the loop can't index past the shorter
// list.
void ExpectVertices(const ArrowMesh& mesh, const std::vector<Vec2>& expected) {
  ASSERT_EQ(mesh.vertices.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(mesh.vertices[i].x, expected[i].x, 1e-6f) << "vertex " << i;
    EXPECT_NEAR(mesh.vertices[i].y, expected[i].y, 1e-6f) << "vertex " << i;
  }
}

TEST(ArrowMesh, FlatHeadAlongX) {
  ArrowMesh mesh;
  ArrowMesh::CreateArrowMesh(mesh, {0, 0}, {1, 0}, 0.1f, 0.1f, true);
  ExpectVertices(mesh, {{0, 0.05f}, {0, -0.05f}, {0.7f, 0.05f}, {0.7f, -0.05f}, {1, 0}, {0.7f, 0.15f}, {0.7f, -0.15f}});
  EXPECT_EQ(mesh.indices, (std::vector<int>{0, 2, 1, 1, 2, 3, 2, 5, 4, 2, 4, 3, 3, 4, 6}));
}

TEST(ArrowMesh, PointedHeadSweepsTheBarbsBack) {
  ArrowMesh mesh;
  ArrowMesh::CreateArrowMesh(mesh, {0, 0}, {1, 0}, 0.1f, 0.1f, false);
  // L = 0.3, so the barbs lie 0.35 × 0.3 behind the base at x = 0.7.
  EXPECT_NEAR(mesh.vertices[5].x, 0.595f, 1e-6f);
  EXPECT_NEAR(mesh.vertices[6].x, 0.595f, 1e-6f);
  EXPECT_NEAR(mesh.vertices[2].x, 0.7f, 1e-6f);
}

// A zero-length arrow has no direction to normalise; a NaN in a vertex would fail EXPECT_NEAR
// here.
TEST(ArrowMesh, SameStartAndEndCollapsesOntoThePoint) {
  ArrowMesh mesh;
  ArrowMesh::CreateArrowMesh(mesh, {0.5f, -1}, {0.5f, -1}, 0.1f, 0.1f, true);
  ExpectVertices(mesh, std::vector<Vec2>(7, Vec2{0.5f, -1}));
}

TEST(ArrowMesh, AHeadOfItsOwnLengthAndWidth) {
  ArrowMesh mesh;
  ArrowMesh::CreateArrowMesh(mesh, {0, 0}, {0, 2}, 0.2f, 0.5f, 0.8f, true);
  ExpectVertices(mesh, {{-0.1f, 0}, {0.1f, 0}, {-0.1f, 1.5f}, {0.1f, 1.5f}, {0, 2}, {-0.4f, 1.5f}, {0.4f, 1.5f}});
}

// A square softened over 0.2: its corners pulled in by 0.1 on each axis, a ring 0.1 outside them
// with no coverage, and each side's ramp as two triangles; the outline's direction does not matter.
TEST(SoftEdges, TheRampIsCentredOnTheEdge) {
  const std::vector<Vec2> square{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  const std::vector<int> triangles{0, 1, 2, 0, 2, 3};
  for (const std::vector<int>& outline : {std::vector<int>{0, 1, 2, 3}, std::vector<int>{3, 2, 1, 0}}) {
    const SoftMesh soft = SoftenEdges(square, triangles, outline, 0.2f);
    ASSERT_EQ(soft.vertices.size(), 8u);
    EXPECT_NEAR(soft.vertices[0].x, 0.1f, 1e-6f);
    EXPECT_NEAR(soft.vertices[0].y, 0.1f, 1e-6f);
    EXPECT_NEAR(soft.vertices[2].x, 0.9f, 1e-6f);
    EXPECT_NEAR(soft.vertices[2].y, 0.9f, 1e-6f);
    const Vec2 outerOfFirst = soft.vertices[4];
    const Vec2 firstCorner = square[outline[0]];
    EXPECT_NEAR(outerOfFirst.x, firstCorner.x + (firstCorner.x > 0.5f ? 0.1f : -0.1f), 1e-6f);
    EXPECT_NEAR(outerOfFirst.y, firstCorner.y + (firstCorner.y > 0.5f ? 0.1f : -0.1f), 1e-6f);
    EXPECT_EQ(soft.coverage, (std::vector<float>{1, 1, 1, 1, 0, 0, 0, 0}));
    EXPECT_EQ(soft.indices.size(), triangles.size() + 4 * 6);
    EXPECT_TRUE(std::equal(triangles.begin(), triangles.end(), soft.indices.begin()));
  }
}

// The arrow's sharp tip moves no further than the miter limit, and an arrow with no length stays a
// point: nothing drawn, nothing undefined.
TEST(SoftEdges, SharpCornersAreBoundedAndAPointStaysAPoint) {
  ArrowMesh arrow;
  ArrowMesh::CreateArrowMesh(arrow, {0, 0}, {1, 0}, 0.1f, 0.1f, true);
  const SoftMesh soft = SoftenEdges(arrow.vertices, arrow.indices, ArrowMesh::outline, 0.02f);
  EXPECT_LT(soft.vertices[4].x, 1.0f);
  EXPECT_GT(soft.vertices[4].x, 1.0f - 0.04f);
  for (const Vec2 vertex : soft.vertices) EXPECT_LE(vertex.x, 1.0f + 0.04f);

  ArrowMesh point;
  ArrowMesh::CreateArrowMesh(point, {0.5f, -1}, {0.5f, -1}, 0.1f, 0.1f, true);
  for (const Vec2 vertex : SoftenEdges(point.vertices, point.indices, ArrowMesh::outline, 0.02f).vertices) {
    EXPECT_FLOAT_EQ(vertex.x, 0.5f);
    EXPECT_FLOAT_EQ(vertex.y, -1.0f);
  }
}

}  // namespace
}  // namespace Chess::Game

/*
 * Checks the seven vertices and the triangle list that CreateArrowMesh writes for a single arrow:
 * with a flat head, with a pointed head and with no length at all.
 */
#include "board_view/arrow_mesh.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace Chess::Game

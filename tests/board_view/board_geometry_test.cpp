/*
 * Checks how the board's layout follows from half the visible width, and how Centre places a
 * square for either side at the bottom. The start point is the centre of the bottom-left square,
 * not its corner.
 */
#include "board_view/board_geometry.h"

#include <gtest/gtest.h>

namespace Chess::Game {
namespace {

struct GeometryCase {
  float halfWidth;
  float squareSize;
  float startX;
  float startY;
};

TEST(BoardGeometry, SquareSizeAndStartFromTheVisibleWidth) {
  // For 2.5 the squares are (5 - 2 × 0.2) / 8 = 0.575 wide, so the first centre is at -2.3 +
  // 0.2875 = -2.0125.
  const GeometryCase cases[] = {
      // 9:16 (5.625 wide): the cell is clamped to 0.7 and the spare width becomes margin.
      {2.8125f, 0.65f, -2.275f, -1.7f},
      // 5 wide: unclamped, the margin is 0.2.
      {2.5f, 0.575f, -2.0125f, 3.5f - 8 * 0.575f},
  };
  for (const GeometryCase& c : cases) {
    const BoardGeometry geometry = BoardGeometry::FromHalfWidth(c.halfWidth);
    EXPECT_NEAR(geometry.SquareSize(), c.squareSize, 1e-5f) << c.halfWidth;
    EXPECT_NEAR(geometry.StartX(), c.startX, 1e-5f) << c.halfWidth;
    EXPECT_NEAR(geometry.StartY(), c.startY, 1e-5f) << c.halfWidth;
  }
}

TEST(BoardGeometry, BoardIsCentredAcross) {
  const BoardGeometry clamped = BoardGeometry::FromHalfWidth(2.8125f);
  const float half = clamped.SquareSize() * 0.5f;
  // Half a square outwards from the outer centres gives the board's edges: -2.275 - 0.325 = -2.6,
  // mirrored at 2.6.
  EXPECT_NEAR(clamped.Centre({0, 0}, true, 0).x - half, -2.6f, 1e-5f);
  EXPECT_NEAR(clamped.Centre({7, 0}, true, 0).x + half, 2.6f, 1e-5f);

  const BoardGeometry narrow = BoardGeometry::FromHalfWidth(2.5f);
  EXPECT_NEAR(narrow.Centre({0, 0}, true, 0).x - narrow.SquareSize() * 0.5f, -2.5f + 0.2f, 1e-5f);
}

TEST(BoardGeometry, FlippedBoardPutsA1TopRightAndH8BottomLeft) {
  const BoardGeometry geometry = BoardGeometry::FromHalfWidth(2.8125f);
  const WorldPoint bottomLeft{geometry.StartX(), geometry.StartY(), 0.5f};
  // Seven steps, not eight, separate the first and last centres. The comparisons below are exact,
  // and z must come through unchanged.
  const WorldPoint topRight{geometry.StartX() + 7 * geometry.SquareSize(), geometry.StartY() + 7 * geometry.SquareSize(), 0.5f};
  EXPECT_EQ(geometry.Centre({0, 0}, true, 0.5f), bottomLeft);
  EXPECT_EQ(geometry.Centre({7, 7}, true, 0.5f), topRight);
  EXPECT_EQ(geometry.Centre({0, 0}, false, 0.5f), topRight);
  EXPECT_EQ(geometry.Centre({7, 7}, false, 0.5f), bottomLeft);
}

}  // namespace
}  // namespace Chess::Game

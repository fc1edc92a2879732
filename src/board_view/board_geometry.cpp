/*
 * Fits the eight columns into a visible width, then maps a coordinate to its square's centre by
 * plain multiples of the square size.
 */
#include "board_view/board_geometry.h"

namespace Chess::Game {
namespace {

constexpr float kLargestCell = 0.7f;
constexpr float kGap = 0.05f;
constexpr float kUnclampedMargin = 0.2f;
constexpr float kTopOfBoardCentres = 3.5f;

}  // namespace

BoardGeometry BoardGeometry::FromHalfWidth(float halfWidth) {
  const float cell = 2.0f * halfWidth * 0.125f;
  float clamped = cell;
  float margin = kUnclampedMargin;
  if (cell > kLargestCell) {
    clamped = kLargestCell;
    // What each of the eight cells loses, halved between the two sides. At the reference width the
    // cell is 0.703125, so the margin is 0.053125 * 4 = 0.2125 and startX 0.2125 + 0.325 - 2.8125
    // = -2.275.
    margin = (cell - kLargestCell + kGap) * 8.0f * 0.5f;
  }
  const float size = clamped - kGap;
  return BoardGeometry(size, margin + size * 0.5f - halfWidth, kTopOfBoardCentres - 8.0f * size);
}

BoardGeometry BoardGeometry::Reference() { return FromHalfWidth(2.8125f); }

WorldPoint BoardGeometry::Centre(Coord coord, bool whiteIsBottom, float depth) const {
  const int column = whiteIsBottom ? coord.fileIndex : 7 - coord.fileIndex;
  const int row = whiteIsBottom ? coord.rankIndex : 7 - coord.rankIndex;
  return {startX_ + squareSize_ * static_cast<float>(column), startY_ + squareSize_ * static_cast<float>(row), depth};
}

}  // namespace Chess::Game

#pragma once
#include "chess/coord.h"
#include "view/world_point.h"

namespace Chess::Game {

// Where the 64 squares lie in world space, fixed when the board is built from the visible width:
// squares of at most 0.65 world units (0.7 less a 0.05 gap shared out as margin), the board centred
// horizontally, the centre of its lowest drawn rank at 3.5 - 8 S. Immutable, so a hint search's
// worker thread may read it while the main thread draws.
class BoardGeometry {
 public:
  // halfWidth: world x of the screen's right edge (the camera is centred).
  static BoardGeometry FromHalfWidth(float halfWidth);

  float SquareSize() const { return squareSize_; }
  float StartX() const { return startX_; }
  float StartY() const { return startY_; }

  // Centre of the square at z = depth; flipped (black at the bottom), a1 is drawn top-right.
  WorldPoint Centre(Coord coord, bool whiteIsBottom, float depth) const;

 private:
  BoardGeometry(float squareSize, float startX, float startY)
      : squareSize_(squareSize), startX_(startX), startY_(startY) {}

  float squareSize_;
  // Centre of the bottom-left drawn square.
  float startX_;
  float startY_;
};

}  // namespace Chess::Game

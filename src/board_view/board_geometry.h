#pragma once
#include "chess/coord.h"
#include "runtime/geometry.h"
#include "view/world_point.h"

namespace Chess::Game {

// Where the 64 squares lie in world space, from a visible width: squares of at most 0.65 world
// units (0.7 less a 0.05 gap shared out as margin), the board centred horizontally, the centre of
// its lowest drawn rank at 3.5 - 8 S. Immutable, so a hint search's worker thread may read it while
// the main thread draws.
//
// The game builds its board once, at the reference view's width, whatever the screen: the camera
// then frames the board's world box onto wherever the game screen's layout puts it, so the board
// never has to be rebuilt when the window changes shape.
class BoardGeometry {
 public:
  // halfWidth: world x of the screen's right edge (the camera is centred).
  static BoardGeometry FromHalfWidth(float halfWidth);
  // The board of the 540×960 reference view: 0.65-unit squares, x −2.6…2.6, y −2.025…3.175.
  static BoardGeometry Reference();
  // Logical pixels per world unit in the reference view (960 pixels for 10 units): what the board
  // look's pixel lengths (its labels) are measured against.
  static constexpr float referencePixelsPerUnit = 96.0f;
  // The width of the band the labels take beside the board when they stand outside it, in squares:
  // the layout gives the board that much less room.
  static constexpr float outsideLabelBand = 0.42f;

  float SquareSize() const { return squareSize_; }
  float StartX() const { return startX_; }
  float StartY() const { return startY_; }
  // The middle of the eight-by-eight squares, and their side.
  Runtime::Vec2 BoardCentre() const { return {startX_ + 3.5f * squareSize_, startY_ + 3.5f * squareSize_}; }
  float BoardSide() const { return 8.0f * squareSize_; }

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

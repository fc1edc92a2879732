#pragma once
#include "chess/board.h"
#include "chess/coord.h"
#include "view/world_point.h"

namespace Chess::Game {

// What the human player asks of the board view while the user picks and drops pieces.
class BoardViewControls {
 public:
  virtual ~BoardViewControls() = default;
  // True, with the square, when the point lies on a board square.
  virtual bool TryGetSquareUnderMouse(WorldPoint point, Coord& square) = 0;
  virtual void HighlightLegalMoves(const Board& board, Coord square) = 0;
  virtual void SelectSquare(Coord square) = 0;
  virtual void DeselectSquare(Coord square) = 0;
  // Shows the piece of that square held over the point.
  virtual void DragPiece(Coord square, WorldPoint point) = 0;
  virtual void ResetPiecePosition(Coord square) = 0;
};

}  // namespace Chess::Game

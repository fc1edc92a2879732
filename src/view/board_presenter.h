#pragma once
#include "chess/board.h"
#include "chess/coord.h"
#include "chess/move.h"
#include "view/world_point.h"

namespace Chess::Game {

// What the game flow asks of the board view: show positions and moves, turn the board, and tell
// where squares are so ticks and hint arrows can be placed on them.
class BoardPresenter {
 public:
  virtual ~BoardPresenter() = default;
  virtual void UpdatePosition(const Board& board) = 0;
  virtual void ResetSquareColours(bool highlight) = 0;
  virtual void OnMoveMade(const Board& board, Move move, bool animate) = 0;
  virtual void SetPerspective(bool whitePOV) = 0;
  // Bottom-left corner of the square's tile.
  virtual WorldPoint GetPosFromCoord(Coord coord) const = 0;
  // Centre of the square's tile at the given depth.
  virtual WorldPoint PositionFromCoord(Coord coord, float depth) const = 0;
  virtual void HighlightMove(Move move) = 0;
  virtual float squareScale() const = 0;
};

}  // namespace Chess::Game

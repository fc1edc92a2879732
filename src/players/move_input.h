#pragma once
#include <functional>

#include "chess/board.h"
#include "chess/coord.h"
#include "chess/move.h"
#include "players/human_player_scene.h"

namespace Chess::Game {

enum class InputState { None = 0, PieceSelected = 1, DraggingPiece = 2 };

// Turns pointer input on the board into moves: press a piece of the side to move, then drag it to
// its target and let go, or let go on its own square and press the target (point and click).
class MoveInput {
 public:
  using MoveChosen = std::function<void(Move)>;

  MoveInput(Board& board, HumanPlayerScene scene, MoveChosen onMoveChosen);

  // One frame of input; the caller only calls it while the pointer is over the board.
  void HandleInput();
  // Plays the legal move between the squares, if there is one: the queen promotion, or with the
  // left Alt key held the knight. Otherwise the selection is cancelled.
  void TryMakeMove(Coord startSquare, Coord targetSquare);

  InputState currentState = InputState::None;
  Coord selectedPieceSquare;

 private:
  void HandlePieceSelection(WorldPoint point);
  void HandleDragMovement(WorldPoint point);
  void HandlePiecePlacement(WorldPoint point);
  void CancelPieceSelection();
  bool HoldsPieceOfSideToMove(Coord square) const;

  Board& board;
  HumanPlayerScene scene;
  MoveChosen onMoveChosen;
};

}  // namespace Chess::Game

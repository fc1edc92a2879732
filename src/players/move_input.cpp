/*
 * Runs a small state machine that turns pointer frames into legal moves. A press on a piece of the
 * side to move starts a drag; letting go on the same square leaves the piece selected, and a
 * placement elsewhere goes to TryMakeMove, which looks for it among the generated moves and tells
 * the listener. The methods here rely on selectedPieceSquare only while currentState is not None.
 */
#include "players/move_input.h"

#include <utility>

#include "chess/board_representation.h"
#include "chess/move_generator.h"
#include "chess/piece.h"

namespace Chess::Game {

MoveInput::MoveInput(Board& board, HumanPlayerScene scene, MoveChosen onMoveChosen)
    : board(board), scene(scene), onMoveChosen(std::move(onMoveChosen)) {}

void MoveInput::HandleInput() {
  const WorldPoint point = scene.cam.ScreenToWorldPoint(scene.input.PointerPosition());
  switch (currentState) {
    case InputState::None:
      HandlePieceSelection(point);
      break;
    case InputState::PieceSelected:
      // A press acts at once, without waiting for the release.
      if (scene.input.PrimaryHeld()) HandlePiecePlacement(point);
      break;
    case InputState::DraggingPiece:
      HandleDragMovement(point);
      break;
  }
  // Comes after the state's own step, so a right click in the same frame as a press undoes the
  // selection just made.
  if (scene.input.SecondaryWentDown()) CancelPieceSelection();
}

void MoveInput::HandlePieceSelection(WorldPoint point) {
  if (!scene.input.PrimaryWentDown()) return;
  // Writes straight into selectedPieceSquare, even if the square then turns out to hold no piece
  // to move; the state stays None in that case.
  if (!scene.boardUI.TryGetSquareUnderMouse(point, selectedPieceSquare)) return;
  scene.audio.PlaySound("piece select");
  if (!HoldsPieceOfSideToMove(selectedPieceSquare)) return;
  scene.boardUI.HighlightLegalMoves(board, selectedPieceSquare);
  scene.boardUI.SelectSquare(selectedPieceSquare);
  currentState = InputState::DraggingPiece;
}

void MoveInput::HandleDragMovement(WorldPoint point) {
  scene.boardUI.DragPiece(selectedPieceSquare, point);
  if (scene.input.PrimaryWentUp()) HandlePiecePlacement(point);
}

void MoveInput::HandlePiecePlacement(WorldPoint point) {
  Coord square;
  if (!scene.boardUI.TryGetSquareUnderMouse(point, square)) {
    CancelPieceSelection();
    return;
  }
  if (square == selectedPieceSquare) {
    scene.boardUI.ResetPiecePosition(square);
    // The release that ends a drag on its own square selects the piece; a later press on that
    // square, now in PieceSelected, lets it go again.
    if (currentState == InputState::DraggingPiece) {
      currentState = InputState::PieceSelected;  // stays selected for point and click
    } else {
      currentState = InputState::None;
      scene.boardUI.DeselectSquare(square);
    }
    return;
  }
  // Pressing another own piece only drops the selection. Picking that piece up takes a fresh
  // press, since HandlePieceSelection asks for PrimaryWentDown and not for a held button.
  if (HoldsPieceOfSideToMove(square)) {
    CancelPieceSelection();
    return;
  }
  TryMakeMove(selectedPieceSquare, square);
  scene.audio.PlaySound("piece drop");
}

void MoveInput::CancelPieceSelection() {
  if (currentState == InputState::None) return;
  currentState = InputState::None;
  scene.boardUI.DeselectSquare(selectedPieceSquare);
  scene.boardUI.ResetPiecePosition(selectedPieceSquare);
}

void MoveInput::TryMakeMove(Coord startSquare, Coord targetSquare) {
  const int start = BoardRepresentation::IndexFromCoord(startSquare);
  const int target = BoardRepresentation::IndexFromCoord(targetSquare);
  const bool wantsKnight = scene.input.LeftAltHeld();

  MoveGenerator generator;
  generator.promotionsToGenerate = MoveGenerator::PromotionMode::All;
  const MoveList moves = generator.GenerateMoves(board);
  for (const Move move : moves) {
    if (move.StartSquare() != start || move.TargetSquare() != target) continue;
    // Promotions come as queen, knight, rook, bishop: Alt picks the first one that is not the queen.
    const bool isQueen = move.MoveFlag() == Move::Flag::PromoteToQueen;
    // Without Alt wantsKnight is false: the queen compares true == false and is kept, the others
    // false == false and are skipped. With Alt the queen is skipped and the knight, next in order,
    // is played before rook and bishop are reached.
    if (move.IsPromotion() && isQueen == wantsKnight) continue;
    // The state is settled before anyone hears of the move: the listener plays it at once.
    currentState = InputState::None;
    onMoveChosen(move);
    return;
  }
  // No legal move matched. When called through HumanPlayer::DoMove with nothing selected, this
  // does nothing.
  CancelPieceSelection();
}

bool MoveInput::HoldsPieceOfSideToMove(Coord square) const {
  return Piece::IsColour(board.Square[BoardRepresentation::IndexFromCoord(square)], board.ColourToMove);
}

}  // namespace Chess::Game

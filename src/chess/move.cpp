/*
 * Decodes a packed move into the piece type a promotion yields and into text such as "e2-e4".
 */
#include "chess/move.h"

#include "chess/board_representation.h"
#include "chess/piece.h"

namespace Chess {

int Move::PromotionPieceType() const {
  switch (MoveFlag()) {
    case Flag::PromoteToQueen: return Piece::Queen;
    case Flag::PromoteToKnight: return Piece::Knight;
    case Flag::PromoteToRook: return Piece::Rook;
    case Flag::PromoteToBishop: return Piece::Bishop;
    // Flags that are not promotions end here.
    default: return Piece::None;
  }
}

std::string Move::Name() const {
  // The invalid move has both squares 0 and reads "a1-a1".
  return BoardRepresentation::SquareNameFromIndex(StartSquare()) + "-" +
         BoardRepresentation::SquareNameFromIndex(TargetSquare());
}

}  // namespace Chess

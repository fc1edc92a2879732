/*
 * Spells moves as text and reads them back by spelling out the legal moves and comparing, so both
 * directions share one format.
 */
#include "uci/long_algebraic.h"

#include "chess/board_representation.h"
#include "chess/move_generator.h"

namespace Uci {

std::string ToLongAlgebraic(Chess::Move move) {
  using BR = Chess::BoardRepresentation;
  std::string text = BR::SquareNameFromIndex(move.StartSquare()) + BR::SquareNameFromIndex(move.TargetSquare());
  switch (move.PromotionPieceType()) {
    case Chess::Piece::Queen: text += 'q'; break;
    case Chess::Piece::Knight: text += 'n'; break;
    case Chess::Piece::Rook: text += 'r'; break;
    case Chess::Piece::Bishop: text += 'b'; break;
    default: break;
  }
  return text;
}

// The match is exact: a promotion sent without its letter, or with a capital one, gives the
// invalid move.
Chess::Move FromLongAlgebraic(const Chess::Board& board, std::string_view text) {
  Chess::MoveGenerator generator;
  for (const Chess::Move move : generator.GenerateMoves(board))
    if (ToLongAlgebraic(move) == text) return move;
  return Chess::Move::InvalidMove();
}

}  // namespace Uci

/*
 * Turns moves into coordinate text and back, the second by writing out the legal moves and
 * comparing.
 */
#include "chess/long_algebraic.h"

#include "chess/board_representation.h"
#include "chess/move_generator.h"

namespace Chess {

std::string ToLongAlgebraic(Move move) {
  using BR = BoardRepresentation;
  std::string text = BR::SquareNameFromIndex(move.StartSquare()) + BR::SquareNameFromIndex(move.TargetSquare());
  switch (move.PromotionPieceType()) {
    case Piece::Queen: text += 'q'; break;
    case Piece::Knight: text += 'n'; break;
    case Piece::Rook: text += 'r'; break;
    case Piece::Bishop: text += 'b'; break;
    default: break;
  }
  return text;
}

Move FromLongAlgebraic(const Board& board, std::string_view text) {
  std::string name(text);
  if (name.size() == 5 && name[4] >= 'A' && name[4] <= 'Z') name[4] = static_cast<char>(name[4] - 'A' + 'a');
  MoveGenerator generator;
  // Matching against generated moves means the result carries the right flag for castling, en
  // passant or a double push, which the text alone does not show.
  for (const Move move : generator.GenerateMoves(board))
    if (ToLongAlgebraic(move) == name) return move;
  return Move::InvalidMove();
}

}  // namespace Chess

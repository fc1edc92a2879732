/*
 * Looks outward from the king of the side to move for an attacker: knight, king and pawn squares
 * come from precomputed tables, then the eight lines are walked square by square. The board is
 * only read, and the first attacker found ends the search.
 */
#include "in_check.h"

#include "chess/piece.h"
#include "chess/precomputed_move_data.h"

namespace Tools {

using Chess::Piece;
using Tables = Chess::PrecomputedMoveData;

bool SideToMoveInCheck(const Chess::Board& board) {
  const int king = board.KingSquare[board.ColourToMoveIndex];
  const int them = board.OpponentColour;
  for (const int square : Tables::knightMoves[king])
    if (board.Square[square] == (Piece::Knight | them)) return true;
  for (const int square : Tables::kingMoves[king])
    if (board.Square[square] == (Piece::King | them)) return true;
  // Their pawns that attack the king stand where our pawn on the king's square would capture.
  for (uint64_t pawns = Tables::pawnAttackBitboards[king][board.ColourToMoveIndex]; pawns != 0; pawns &= pawns - 1) {
    if (board.Square[__builtin_ctzll(pawns)] == (Piece::Pawn | them)) return true;
  }
  // The direction tables must list the four rook lines before the four diagonals, since the index
  // alone decides which sliders count.
  for (int direction = 0; direction < 8; direction++) {
    const bool orthogonal = direction < 4;
    for (int step = 1; step <= Tables::numSquaresToEdge[king][direction]; step++) {
      const int piece = board.Square[king + Tables::directionOffsets[direction] * step];
      if (piece == Piece::None) continue;
      if (Piece::IsColour(piece, them) && (orthogonal ? Piece::IsRookOrQueen(piece) : Piece::IsBishopOrQueen(piece)))
        return true;
      // The nearest piece on a line settles it: whatever does not attack along it shields the king
      // from everything behind.
      break;
    }
  }
  return false;
}

}  // namespace Tools

/*
 * Tests a move taken from another position against this one using square lookups instead of move
 * generation. CanPlayRemembered settles ownership, target and piece reach, handing pawns to
 * PawnCanPlay because their rules depend on the move flag. MoverLeftKingInCheck completes the test
 * for king safety once the move has been made.
 */
#include "engine/remembered_move.h"

#include "chess/bitboard_utility.h"
#include "chess/piece.h"
#include "chess/precomputed_move_data.h"
#include "chess/slider_attacks.h"
#include "chess/square_attacks.h"

namespace Chess {
namespace {

using Tables = PrecomputedMoveData;

bool PawnCanPlay(const Board& board, int from, int to, int flag, uint64_t occupancy, uint64_t enemies) {
  const bool white = board.WhiteToMove;
  const int push = white ? 8 : -8;
  const bool promotes = to / 8 == (white ? 7 : 0);
  const bool promotionFlag = flag >= Move::Flag::PromoteToQueen && flag <= Move::Flag::PromoteToBishop;
  // Both squares ahead must be empty: for White from 12 to 28, that is 20 and 28.
  if (flag == Move::Flag::PawnTwoForward)
    return from / 8 == (white ? 1 : 6) && to == from + 2 * push && (occupancy & (Bit(from + push) | Bit(to))) == 0;
  // The promotion flag and the last rank must come together, and any other special flag, en
  // passant included, is refused.
  if (promotes != promotionFlag || (flag != Move::Flag::None && !promotionFlag)) return false;
  if (to == from + push) return (occupancy & Bit(to)) == 0;
  return (Tables::pawnAttackBitboards[from][board.ColourToMoveIndex] & enemies & Bit(to)) != 0;
}

}  // namespace

bool CanPlayRemembered(const Board& board, Move move) {
  if (move.IsInvalid()) return false;
  const int us = board.ColourToMoveIndex;
  const int from = move.StartSquare();
  const int to = move.TargetSquare();
  const int flag = move.MoveFlag();
  const int piece = board.Square[from];
  if (piece == Piece::None || !Piece::IsColour(piece, board.ColourToMove)) return false;
  // Nothing may take a king: a position where one could is never reached.
  const uint64_t enemies = board.colourBitboards[1 - us] & ~Bit(board.KingSquare[1 - us]);
  if ((Bit(to) & (board.colourBitboards[us] | Bit(board.KingSquare[1 - us]))) != 0) return false;
  const uint64_t occupancy = board.colourBitboards[0] | board.colourBitboards[1];
  const int type = Piece::PieceType(piece);
  if (type == Piece::Pawn) return PawnCanPlay(board, from, to, flag, occupancy, enemies);
  if (flag != Move::Flag::None) return false;
  // Slider reach runs up to and includes the first blocker; one of our own there was already ruled
  // out as a target.
  uint64_t reach = 0;
  switch (type) {
    case Piece::King: reach = Tables::kingAttackBitboards[from]; break;
    case Piece::Knight: reach = Tables::knightAttackBitboards[from]; break;
    case Piece::Bishop: reach = SliderAttacks::Bishop(from, occupancy); break;
    case Piece::Rook: reach = SliderAttacks::Rook(from, occupancy); break;
    case Piece::Queen: reach = SliderAttacks::Queen(from, occupancy); break;
    default: return false;
  }
  return (reach & Bit(to)) != 0;
}

bool MoverLeftKingInCheck(const Board& board) {
  // Making the move passed the turn, so the mover is now the side not to move and the side to move
  // is the attacker.
  const int mover = 1 - board.ColourToMoveIndex;
  return IsAttacked(board, board.KingSquare[mover], board.ColourToMoveIndex);
}

}  // namespace Chess

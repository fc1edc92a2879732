/*
 * Decides whether a side attacks a square by looking outwards from that square. King, knight and
 * pawn patterns are tested first, then the nearest occupied square on each of the eight rays, and
 * the first hit ends the search. The given occupancy, not the board's own, decides which pieces
 * count.
 */
#include "chess/square_attacks.h"

#include <bit>

#include "chess/piece.h"
#include "chess/precomputed_move_data.h"
#include "chess/ray_attacks.h"

namespace Chess {
namespace {

using Tables = PrecomputedMoveData;

// Whether one of `squares` holds the piece.
bool AnyHolds(const Board& board, uint64_t squares, int piece) {
  for (; squares != 0; squares &= squares - 1)
    if (board.Square[std::countr_zero(squares)] == piece) return true;
  return false;
}

}  // namespace

bool IsAttacked(const Board& board, int square, int attackerColourIndex, uint64_t occupancy) {
  const int colour = attackerColourIndex == Board::WhiteIndex ? Piece::White : Piece::Black;
  // A piece whose square is missing from the occupancy, such as one being captured, drops out of
  // all the tests below.
  const uint64_t attackers = board.colourBitboards[attackerColourIndex] & occupancy;

  const int king = board.KingSquare[attackerColourIndex];
  if (((attackers >> king) & 1) != 0 && ((Tables::kingAttackBitboards[square] >> king) & 1) != 0) return true;
  if (AnyHolds(board, Tables::knightAttackBitboards[square] & attackers, Piece::Knight | colour)) return true;
  // The attacker's pawns that reach the square stand where the defender's pawn on it would capture.
  if (AnyHolds(board, Tables::pawnAttackBitboards[square][1 - attackerColourIndex] & attackers, Piece::Pawn | colour))
    return true;

  for (int direction = 0; direction < 8; direction++) {
    const uint64_t blockers = Tables::rayBitboards[square][direction] & occupancy;
    if (blockers == 0) continue;
    const int blocker = RayAttacks::Nearest(direction, blockers);
    // The nearest piece belongs to the other side or is a placeholder, so it shields the square
    // from anything behind it.
    if (((attackers >> blocker) & 1) == 0) continue;
    const int piece = board.Square[blocker];
    if (direction < 4 ? Piece::IsRookOrQueen(piece) : Piece::IsBishopOrQueen(piece)) return true;
  }
  return false;
}

}  // namespace Chess

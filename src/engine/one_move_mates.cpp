/*
 * Sorts checking moves into mates, non-mates and undecided ones from bitboards alone, leaving the
 * board untouched. The constructor gathers the candidates and the piece bitboards once. Judge
 * copies those bitboards for each move, edits the copies to the position after it, and uses
 * Attacks twice over: on the mover's own king, then on the squares the enemy king could step to.
 * Judge must get the same position the object was built from.
 */
#include "engine/one_move_mates.h"

#include <bit>

#include "chess/bitboard_utility.h"
#include "chess/piece.h"
#include "chess/precomputed_move_data.h"
#include "chess/slider_attacks.h"

namespace Chess {
namespace {

using Tables = PrecomputedMoveData;

uint64_t SquaresOf(const PieceList& list) {
  uint64_t squares = 0;
  for (int i = 0; i < list.Count(); i++) squares |= Bit(list[i]);
  return squares;
}

}  // namespace

OneMoveMates::OneMoveMates(const Board& board) : checks(board) {
  checks.AddCandidates(board, candidates);
  // The bitboards stay zero when there is no candidate, so Judge has a basis only for moves out of
  // Candidates().
  if (candidates.Empty()) return;
  for (int colour = 0; colour < 2; colour++) {
    pieces[colour][Piece::Pawn] = SquaresOf(board.pawns[colour]);
    pieces[colour][Piece::Knight] = SquaresOf(board.knights[colour]);
    pieces[colour][Piece::Bishop] = SquaresOf(board.bishops[colour]);
    pieces[colour][Piece::Rook] = SquaresOf(board.rooks[colour]);
    pieces[colour][Piece::Queen] = SquaresOf(board.queens[colour]);
  }
}

// Looks outward from `square`: a piece standing there would reach the squares from which its like
// attacks it.
bool OneMoveMates::Attacks(const uint64_t* pieces, int kingSquare, int colourIndex, int square, uint64_t occupancy) {
  if ((Tables::knightAttackBitboards[square] & pieces[Piece::Knight]) != 0) return true;
  if ((Tables::kingAttackBitboards[square] & Bit(kingSquare)) != 0) return true;
  // Where the attacker's pawns stand to take on `square`: where the other side's pawn on it would take.
  if ((Tables::pawnAttackBitboards[square][1 - colourIndex] & pieces[Piece::Pawn]) != 0) return true;
  const uint64_t diagonal = pieces[Piece::Bishop] | pieces[Piece::Queen];
  if (diagonal != 0 && (SliderAttacks::Bishop(square, occupancy) & diagonal) != 0) return true;
  const uint64_t orthogonal = pieces[Piece::Rook] | pieces[Piece::Queen];
  return orthogonal != 0 && (SliderAttacks::Rook(square, occupancy) & orthogonal) != 0;
}

OneMoveMates::Verdict OneMoveMates::Judge(const Board& board, Move move) const {
  const int flag = move.MoveFlag();
  // Castling, en passant and promotion change more than one piece's square, which the edits below
  // do not model.
  if (flag != Move::Flag::None && flag != Move::Flag::PawnTwoForward) return Verdict::Unsure;
  const int us = board.ColourToMoveIndex;
  const int them = 1 - us;
  const int from = move.StartSquare();
  const int to = move.TargetSquare();
  const int type = Piece::PieceType(board.Square[from]);
  const uint64_t occupancy = ((board.colourBitboards[0] | board.colourBitboards[1]) & ~Bit(from)) | Bit(to);

  // The position after the move, as bitboards: ours with the piece moved, theirs without the one taken.
  uint64_t ours[8], theirs[8];
  for (int pieceType = 0; pieceType < 8; pieceType++) {
    ours[pieceType] = pieces[us][pieceType];
    // A captured piece left in here could still appear to attack our king.
    theirs[pieceType] = pieces[them][pieceType] & ~Bit(to);
  }
  const int ourKing = type == Piece::King ? to : board.KingSquare[us];
  if (type != Piece::King) ours[type] = (ours[type] & ~Bit(from)) | Bit(to);
  if (Attacks(theirs, board.KingSquare[them], them, ourKing, occupancy)) return Verdict::Illegal;

  const bool direct = checks.ChecksDirectly(type, to);
  const bool discovered = checks.ChecksByDiscovery(from, to);
  if (!direct && !discovered) return Verdict::NoMate;
  const int king = board.KingSquare[them];
  // The king steps off the square it stands on, so it blocks none of the lines to its flights.
  const uint64_t withoutKing = occupancy & ~Bit(king);
  // With `to` removed, taking the moved piece counts as a flight unless another of our pieces
  // guards it.
  const uint64_t theirPieces = (board.colourBitboards[them] & ~Bit(to));
  for (uint64_t flights = Tables::kingAttackBitboards[king] & ~theirPieces; flights != 0; flights &= flights - 1)
    if (!Attacks(ours, ourKing, us, std::countr_zero(flights), withoutKing)) return Verdict::NoMate;
  // One reply cannot capture or block two checkers, so a double check without flights is mate; a
  // single checker might still be taken or blocked.
  return direct && discovered ? Verdict::Mate : Verdict::Unsure;
}

}  // namespace Chess

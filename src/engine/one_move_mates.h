#pragma once
#include <cstdint>

#include "chess/board.h"
#include "chess/move.h"
#include "chess/move_list.h"
#include "engine/checking_moves.h"

namespace Chess {

// The side to move's mates in one, judged without making the moves: at the last attacker ply of a
// mate search most checks leave the king a square to go to, and that is told from bitboards of the
// position after the move, computed from the move alone.
class OneMoveMates {
 public:
  enum class Verdict {
    Illegal,  // leaves the mover's own king in check
    NoMate,   // legal, but the king has a square to go to (or the move is no check)
    Mate,     // a double check with every square around the king covered
    Unsure,   // make it and look: a single check with every square covered, or a special move
  };

  explicit OneMoveMates(const Board& board);

  // Every move that may mate (see CheckingMoves::AddCandidates).
  const MoveList& Candidates() const { return candidates; }
  Verdict Judge(const Board& board, Move move) const;

 private:
  // Whether a piece of `pieces` (bitboards by piece type, the king's square aside) attacks `square`
  // of the other side when only `occupancy` holds pieces.
  static bool Attacks(const uint64_t* pieces, int kingSquare, int colourIndex, int square, uint64_t occupancy);

  CheckingMoves checks;
  MoveList candidates;
  // Per colour index and piece type, where the pieces stand.
  uint64_t pieces[2][8]{};
};

}  // namespace Chess

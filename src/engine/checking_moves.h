#pragma once
#include <cstdint>

#include "chess/board.h"
#include "chess/move.h"
#include "chess/move_list.h"

namespace Chess {

// Which moves of the side to move give check, told without making them. A mate solver asks this
// at its last attacker ply, where only a check can mate, and of every move it orders: making and
// taking back each move to look would cost more than the rest of the node.
class CheckingMoves {
 public:
  // The squares are those of `board` as it stands, with its side to move as the checking side.
  explicit CheckingMoves(const Board& board);

  // `move` is a legal move of the side to move on the board given to the constructor.
  bool GivesCheck(Board& board, Move move) const;

  // For a move without a flag (or a double pawn push) of `pieceType` from `from` to `to`: whether
  // the piece itself attacks the king from `to`, and whether it uncovers one of its sliders.
  bool ChecksDirectly(int pieceType, int to) const { return ((checkSquares[pieceType] >> to) & 1) != 0; }
  bool ChecksByDiscovery(int from, int to) const;

  // Every move of the side to move that gives check, with no full move generation: the moves as
  // the pieces move, some of which may leave the mover's own king in check (the caller, who makes
  // them anyway, tests that), and the castlings, en-passant captures and promotions (which this
  // cannot judge without making them) whether they check or not.
  void AddCandidates(const Board& board, MoveList& moves) const;

 private:
  void AddPawnCandidates(const Board& board, MoveList& moves) const;
  void AddCastlingCandidates(const Board& board, MoveList& moves) const;
  // The targets of a piece on `from` that check: onto a check square of its type, or anywhere off
  // the line to the king when it discovers.
  uint64_t CheckingTargets(int from, int pieceType, uint64_t reach) const;

  int kingSquare;
  // Per piece type, the squares from which a piece of that type would attack the king.
  uint64_t checkSquares[8]{};
  // The checking side's pieces that stand alone between one of its sliders and the king: moving
  // one off that line uncovers the slider.
  uint64_t discoverers = 0;
};

}  // namespace Chess

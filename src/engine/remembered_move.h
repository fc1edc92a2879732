#pragma once
#include "chess/board.h"
#include "chess/move.h"

namespace Chess {

// Whether a move remembered from another position (a killer, a table move) can be played here by
// the side to move as its pieces move, before any generation: the piece is there, the path is
// clear, the target is free or an enemy's. Whether it leaves the mover's own king in check is the
// caller's to test once it is made. Castling and en passant are never accepted: rare, and they
// depend on more than the squares.
bool CanPlayRemembered(const Board& board, Move move);

// After MakeMove: the side that just moved left its own king attacked.
bool MoverLeftKingInCheck(const Board& board);

}  // namespace Chess

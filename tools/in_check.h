#pragma once
#include "chess/board.h"

namespace Tools {

// Whether the side to move stands in check, read straight off the squares: far cheaper than a
// move generation, so the mate search can skip every quiet last move before generating replies.
bool SideToMoveInCheck(const Chess::Board& board);

}  // namespace Tools

#pragma once
#include <cstdint>

#include "chess/board.h"

namespace Chess {

// Whether a piece of the side `attackerColourIndex` attacks `square` when only the squares of
// `occupancy` hold pieces: a piece off it neither attacks nor blocks, and a square on it whose
// piece the board does not hold (where a move would put one) blocks without attacking. So the
// position after a move can be tested without making it.
bool IsAttacked(const Board& board, int square, int attackerColourIndex, uint64_t occupancy);

// The same on the board as it stands.
inline bool IsAttacked(const Board& board, int square, int attackerColourIndex) {
  return IsAttacked(board, square, attackerColourIndex, board.colourBitboards[0] | board.colourBitboards[1]);
}

// Whether the side to move stands in check: far cheaper than a move generation, so a mate search
// can skip every quiet last move before generating replies.
inline bool SideToMoveInCheck(const Board& board) {
  return IsAttacked(board, board.KingSquare[board.ColourToMoveIndex], 1 - board.ColourToMoveIndex);
}

}  // namespace Chess

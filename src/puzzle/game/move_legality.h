#pragma once
#include "chess/board.h"
#include "chess/move.h"
#include "chess/move_generator.h"

namespace Chess::Game {

// Whether the move is one of the position's legal moves: a person's choice and a stored reply are
// both checked before they are played.
inline bool IsLegal(Board& board, Move move) {
  MoveGenerator generator;
  for (const Move legal : generator.GenerateMoves(board))
    if (Move::SameMove(legal, move)) return true;
  return false;
}

}  // namespace Chess::Game

#pragma once
#include <string>
#include <vector>

#include "chess/board.h"
#include "chess/move.h"

namespace Chess {

// Standard algebraic notation for one move, and PGN movetext for a game from the start position.
struct PGNCreator {
  // The board is used for a trial move and left exactly as it was.
  static std::string NotationFromMove(Board& board, Move move);
  static std::string NotationFromMove(const std::string& currentFen, Move move);
  // "1. e4 e5 2. Nf3 " — no tags, no result, a trailing space.
  static std::string CreatePGN(const std::vector<Move>& moves);
  static std::string GetSymbolFromPieceType(int pieceType);
};

}  // namespace Chess

#pragma once
#include <string>
#include <vector>

#include "chess/board.h"
#include "chess/move.h"

namespace Chess {

// One move of a line written out: its SAN and the move number written before it, which is 0 where
// none is (a black move after the white one of its number).
struct NumberedNotation {
  int number = 0;
  bool blackMove = false;
  std::string san;
};

// Standard algebraic notation for one move, and PGN movetext for a game from the start position.
struct PGNCreator {
  // The board is used for a trial move and left exactly as it was.
  static std::string NotationFromMove(Board& board, Move move);
  static std::string NotationFromMove(const std::string& currentFen, Move move);
  // "1. e4 e5 2. Nf3 " — no tags, no result, a trailing space.
  static std::string CreatePGN(const std::vector<Move>& moves);
  static std::string GetSymbolFromPieceType(int pieceType);
  // Each move of a line played from the position, numbered from the position's own move number: a
  // white move carries its number, and so does a first move by black ("1... Qh4#").
  static std::vector<NumberedNotation> LineNotation(const std::string& fen, const std::vector<Move>& moves);
};

}  // namespace Chess

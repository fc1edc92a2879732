#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "chess/board.h"
#include "chess/move.h"

namespace Chess {

// Reads SAN and PGN movetext by matching the text against the legal moves. Text that names no
// legal move ends the reading with two log lines; the moves before it are returned.
struct PGNLoader {
  static std::vector<Move> MovesFromPGN(std::string_view pgn, int maxPlyCount = 1 << 30);
  static std::vector<Move> MovesFromAlgebraic(const std::vector<std::string>& algebraicMoves);
  // The legal move of the side to move that the text names, or the invalid move.
  static Move MoveFromAlgebraic(Board& board, std::string_view algebraicMove);
  static int GetPieceTypeFromSymbol(char symbol);
};

}  // namespace Chess

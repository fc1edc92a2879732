#pragma once
#include <string>
#include <string_view>

#include "chess/board.h"
#include "chess/move.h"

namespace Chess {

// The notation of UCI and of the tools: "e2e4", "e1g1" for castling, "e7e8q" for a promotion.
std::string ToLongAlgebraic(Move move);
// The legal move of the side to move that the text names, or the invalid move. The promotion
// letter is read in either case ("a7a8Q"), as Stockfish reads it: some GUIs write it in upper case.
Move FromLongAlgebraic(const Board& board, std::string_view text);

}  // namespace Chess

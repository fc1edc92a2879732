#pragma once
#include <string>
#include <string_view>

#include "chess/board.h"
#include "chess/move.h"

namespace Uci {

// "e2e4", "e1g1" for castling, "e7e8q" for a promotion.
std::string ToLongAlgebraic(Chess::Move move);
// The legal move of the side to move that the text names, or the invalid move.
Chess::Move FromLongAlgebraic(const Chess::Board& board, std::string_view text);

}  // namespace Uci

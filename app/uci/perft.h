#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "chess/board.h"
#include "chess/move_generator.h"

namespace Uci {

// Leaf count of the legal move tree. Depth 1 counts the generated list (bulk counting).
uint64_t Perft(Chess::Board& board, int depth);

// Per root move, in generation order: its long-algebraic name and leaf count.
std::vector<std::pair<std::string, uint64_t>> PerftDivide(Chess::Board& board, int depth);

}  // namespace Uci

#pragma once
#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "chess/board.h"

namespace Chess {

// Leaf count of the legal move tree. Depth 1 counts the generated list (bulk counting).
uint64_t Perft(Board& board, int depth);

// Per root move, in generation order: its long-algebraic name and leaf count; nothing once `stop`
// is set, which is read at every node above the last ply.
using PerftCounts = std::vector<std::pair<std::string, uint64_t>>;
std::optional<PerftCounts> PerftDivide(Board& board, int depth, const std::atomic<bool>& stop);

}  // namespace Chess

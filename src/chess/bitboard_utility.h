#pragma once
#include <cstdint>

namespace Chess {

struct BitBoardUtility {
  static constexpr bool ContainsSquare(uint64_t bitboard, int square) {
    return ((bitboard >> square) & 1) != 0;
  }
};

}  // namespace Chess

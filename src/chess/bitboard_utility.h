#pragma once
#include <cstdint>

namespace Chess {

// The bitboard of one square.
constexpr uint64_t Bit(int square) { return uint64_t{1} << square; }

struct BitBoardUtility {
  static constexpr bool ContainsSquare(uint64_t bitboard, int square) {
    return ((bitboard >> square) & 1) != 0;
  }

  // The number of squares set, by parallel bit sums: without -mpopcnt std::popcount is a library
  // call that costs more than this.
  static constexpr int Count(uint64_t bitboard) {
    bitboard -= (bitboard >> 1) & 0x5555555555555555ull;
    bitboard = (bitboard & 0x3333333333333333ull) + ((bitboard >> 2) & 0x3333333333333333ull);
    bitboard = (bitboard + (bitboard >> 4)) & 0x0f0f0f0f0f0f0f0full;
    return static_cast<int>((bitboard * 0x0101010101010101ull) >> 56);
  }
};

}  // namespace Chess

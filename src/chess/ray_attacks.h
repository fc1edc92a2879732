#pragma once
#include <bit>
#include <cstdint>

#include "chess/precomputed_move_data.h"

namespace Chess {

// Sliding along one ray by lookup instead of square by square.
struct RayAttacks {
  // Squares grow along N, E, NW and NE, so the square nearest the start of such a ray is its
  // lowest bit; along the other four it is the highest.
  static constexpr bool RunsUpward(int directionIndex) {
    return PrecomputedMoveData::directionOffsets[directionIndex] > 0;
  }

  // The square of `squares` (not empty, all on one ray in that direction) nearest the ray's start.
  static constexpr int Nearest(int directionIndex, uint64_t squares) {
    return RunsUpward(directionIndex) ? std::countr_zero(squares) : 63 - std::countl_zero(squares);
  }

  // Takes the nearest square out of `squares` (not empty) and returns it.
  static constexpr int PopNearest(int directionIndex, uint64_t& squares) {
    const int square = Nearest(directionIndex, squares);
    squares &= ~(uint64_t{1} << square);
    return square;
  }

  // The squares a slider on `square` reaches in the direction: up to the edge, or up to and
  // including the first occupied square.
  static constexpr uint64_t Along(int square, int directionIndex, uint64_t occupancy) {
    const uint64_t ray = PrecomputedMoveData::rayBitboards[square][directionIndex];
    const uint64_t blockers = ray & occupancy;
    if (blockers == 0) return ray;
    return ray & ~PrecomputedMoveData::rayBitboards[Nearest(directionIndex, blockers)][directionIndex];
  }
};

}  // namespace Chess

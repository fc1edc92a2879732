/*
 * Builds the board geometry tables at compile time, one constexpr function per kind of table. A
 * square is numbered 0 to 63, with its file in square % 8 and its rank in square / 8. The edge
 * distances bound the rays, and the jump lists are folded into bitboards, so both forms of a
 * knight or king table come from the same computation. The constinit definitions at the end fail
 * to compile if a builder stops being a constant expression.
 */
#include "chess/precomputed_move_data.h"

#include <cstddef>

namespace Chess {
namespace {

using Tables = PrecomputedMoveData;

constexpr int Abs(int x) { return x < 0 ? -x : x; }
constexpr int Max(int a, int b) { return a > b ? a : b; }
constexpr int Min(int a, int b) { return a < b ? a : b; }

// The eight entries follow the order of directionOffsets, because ComputeRays uses one index for
// both. A diagonal ends at whichever edge comes first, hence the minimum. Square 10 has x = 2 and
// y = 1, which gives 6, 1, 2, 5 for the straight directions and 2, 1, 5, 1 for the diagonals.
constexpr std::array<std::array<int, 8>, 64> ComputeEdgeDistances() {
  std::array<std::array<int, 8>, 64> table{};
  for (int square = 0; square < 64; square++) {
    const int x = square % 8, y = square / 8;
    const int north = 7 - y, south = y, west = x, east = 7 - x;
    table[square] = {north, south, west, east, Min(north, west), Min(south, east), Min(north, east), Min(south, west)};
  }
  return table;
}

// Candidates are accepted only when the jump really has the given reach, which rejects those that
// would wrap around the board edge.
template <std::size_t N>
constexpr std::array<Tables::SquareList, 64> ComputeJumps(const std::array<int, N>& offsets, int reach) {
  std::array<Tables::SquareList, 64> table{};
  for (int square = 0; square < 64; square++) {
    const int x = square % 8, y = square / 8;
    for (int offset : offsets) {
      const int target = square + offset;
      if (target < 0 || target > 63) continue;
      // The larger of the file and rank differences is the reach. From square 7 the offset 10
      // lands on 17, six files and two ranks away, so a knight's reach of 2 rejects it.
      if (Max(Abs(x - target % 8), Abs(y - target / 8)) != reach) continue;
      // Appending in offset order fixes the generation order. With eight offsets at most eight
      // targets are stored, which is what a SquareList can hold.
      table[square].squares[table[square].count++] = static_cast<uint8_t>(target);
    }
  }
  return table;
}

constexpr std::array<int, 8> knightOffsets = {15, 17, -17, -15, 10, -6, 6, -10};

constexpr std::array<uint64_t, 64> BitboardsOf(const std::array<Tables::SquareList, 64>& lists) {
  std::array<uint64_t, 64> bitboards{};
  for (int square = 0; square < 64; square++)
    for (int target : lists[square]) bitboards[square] |= uint64_t{1} << target;
  return bitboards;
}

// Index 0 captures towards higher ranks, index 1 towards lower ones. Square 8, on the left edge,
// gets 17 for index 0 and 1 for index 1.
constexpr std::array<std::array<uint64_t, 2>, 64> ComputePawnAttacks() {
  std::array<std::array<uint64_t, 2>, 64> table{};
  for (int square = 0; square < 64; square++) {
    const int x = square % 8, y = square / 8;
    if (x > 0 && y < 7) table[square][0] |= uint64_t{1} << (square + 7);
    if (x < 7 && y < 7) table[square][0] |= uint64_t{1} << (square + 9);
    if (x > 0 && y > 0) table[square][1] |= uint64_t{1} << (square - 9);
    if (x < 7 && y > 0) table[square][1] |= uint64_t{1} << (square - 7);
  }
  return table;
}

// The edge distance limits the steps, so the shift stays within 0 to 63.
constexpr std::array<std::array<uint64_t, 8>, 64> ComputeRays(const std::array<std::array<int, 8>, 64>& edgeDistances) {
  std::array<std::array<uint64_t, 8>, 64> table{};
  for (int square = 0; square < 64; square++)
    for (int direction = 0; direction < 8; direction++)
      for (int step = 1; step <= edgeDistances[square][direction]; step++)
        table[square][direction] |= uint64_t{1} << (square + Tables::directionOffsets[direction] * step);
  return table;
}

// The divisibility tests run in this order on purpose: 63 gives 9, 56 gives 8, 42 gives 7.
constexpr std::array<int, 127> ComputeDirectionLookup() {
  std::array<int, 127> table{};
  for (int difference = -63; difference <= 63; difference++) {
    const int absolute = Abs(difference);
    int step = 1;
    if (absolute % 9 == 0)
      step = 9;
    else if (absolute % 8 == 0)
      step = 8;
    else if (absolute % 7 == 0)
      step = 7;
    // Zero passes the test for 9, but its sign of 0 makes the stored step 0.
    const int sign = difference > 0 ? 1 : (difference < 0 ? -1 : 0);
    table[difference + 63] = step * sign;
  }
  return table;
}

constexpr std::array<std::array<int, 64>, 64> ComputeOrthogonalDistance() {
  std::array<std::array<int, 64>, 64> table{};
  for (int a = 0; a < 64; a++)
    for (int b = 0; b < 64; b++) table[a][b] = Abs(a % 8 - b % 8) + Abs(a / 8 - b / 8);
  return table;
}

constexpr std::array<int, 64> ComputeCentreManhattanDistance() {
  std::array<int, 64> table{};
  for (int square = 0; square < 64; square++) {
    const int x = square % 8, y = square / 8;
    // Files 3 and 4 score 0 and the outer files 3, likewise for ranks, so a corner gets 6.
    table[square] = Max(3 - x, x - 4) + Max(3 - y, y - 4);
  }
  return table;
}

}  // namespace

constinit const std::array<std::array<int, 8>, 64> Tables::numSquaresToEdge = ComputeEdgeDistances();
constinit const std::array<Tables::SquareList, 64> Tables::knightMoves = ComputeJumps(knightOffsets, 2);
constinit const std::array<Tables::SquareList, 64> Tables::kingMoves = ComputeJumps(Tables::directionOffsets, 1);
constinit const std::array<int, 127> Tables::directionLookup = ComputeDirectionLookup();
// The jumps are computed again because kingMoves is const, not constexpr, and its value cannot be
// read in a constant expression. The same holds for the edge distances passed to ComputeRays.
constinit const std::array<uint64_t, 64> Tables::kingAttackBitboards = BitboardsOf(ComputeJumps(Tables::directionOffsets, 1));
constinit const std::array<uint64_t, 64> Tables::knightAttackBitboards = BitboardsOf(ComputeJumps(knightOffsets, 2));
constinit const std::array<std::array<uint64_t, 2>, 64> Tables::pawnAttackBitboards = ComputePawnAttacks();
constinit const std::array<std::array<uint64_t, 8>, 64> Tables::rayBitboards = ComputeRays(ComputeEdgeDistances());
constinit const std::array<std::array<int, 64>, 64> Tables::orthogonalDistance = ComputeOrthogonalDistance();
constinit const std::array<int, 64> Tables::centreManhattanDistance = ComputeCentreManhattanDistance();

}  // namespace Chess

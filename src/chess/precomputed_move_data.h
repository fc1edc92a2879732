#pragma once
#include <array>
#include <cstdint>

namespace Chess {

// Lookup tables of pure board geometry. They are computed at compile time, so they are ready
// before any move is generated and shared read-only by every thread without a guard.
struct PrecomputedMoveData {
  // Directions: N, S, W, E, NW, SE, NE, SW. 0-3 are the rook directions, 4-7 the bishop ones.
  static constexpr std::array<int, 8> directionOffsets = {8, -8, -1, 1, 7, -7, 9, -9};

  // A square's knight or king destinations, in their fixed generation order.
  struct SquareList {
    std::array<uint8_t, 8> squares{};
    uint8_t count = 0;
    constexpr const uint8_t* begin() const { return squares.data(); }
    constexpr const uint8_t* end() const { return squares.data() + count; }
    constexpr uint8_t operator[](int i) const { return squares[i]; }
    constexpr int size() const { return count; }
  };

  static const std::array<std::array<int, 8>, 64> numSquaresToEdge;
  static const std::array<SquareList, 64> knightMoves;
  static const std::array<SquareList, 64> kingMoves;
  // Per colour index, the two capture directions: White NW then NE, Black SW then SE.
  static constexpr uint8_t pawnAttackDirections[2][2] = {{4, 6}, {7, 5}};
  // Step along the line joining two squares, indexed by (target - start + 63).
  static const std::array<int, 127> directionLookup;
  static const std::array<uint64_t, 64> kingAttackBitboards;
  static const std::array<uint64_t, 64> knightAttackBitboards;
  static const std::array<std::array<uint64_t, 2>, 64> pawnAttackBitboards;
  // Per square and direction, the squares from it (exclusive) to the board edge.
  static const std::array<std::array<uint64_t, 8>, 64> rayBitboards;
  static const std::array<std::array<int, 64>, 64> orthogonalDistance;
  static const std::array<int, 64> centreManhattanDistance;

  static int NumRookMovesToReachSquare(int startSquare, int targetSquare) {
    return orthogonalDistance[startSquare][targetSquare];
  }
};

}  // namespace Chess

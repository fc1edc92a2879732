/*
 * Holds a square as a zero-based file and rank pair that compares by value and works in constant
 * expressions.
 */
#pragma once

namespace Chess {

struct Coord {
  int fileIndex = 0;
  int rankIndex = 0;

  constexpr Coord() = default;
  constexpr Coord(int fileIndex, int rankIndex) : fileIndex(fileIndex), rankIndex(rankIndex) {}

  constexpr bool IsLightSquare() const { return (fileIndex + rankIndex) % 2 != 0; }
  friend constexpr bool operator==(Coord, Coord) = default;
};

}  // namespace Chess

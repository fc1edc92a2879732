#pragma once
#include <array>

namespace Chess {

// Positional bonuses in centipawns. Each table is written as White sees the board from its own
// side: entry 0..7 is the rank farthest from the piece's home, entry 56..63 its own back rank.
struct PieceSquareTable {
  using Table = std::array<int, 64>;

  static const Table pawns;
  static const Table knights;
  static const Table bishops;
  static const Table rooks;
  static const Table queens;
  static const Table kingMiddle;

  // Black reads the table as written and White reads it upside down (row 7 - rank, counting from
  // 0), so one table serves both colours.
  // (7 - rank) * 8 + file is the square with its rank bits flipped.
  static constexpr int Read(const Table& table, int square, bool isWhite) {
    return table[isWhite ? square ^ 56 : square];
  }
};

}  // namespace Chess

#pragma once
#include <array>

namespace Chess {

// The squares of one kind of piece, densely packed so pieces are visited without scanning the
// board. The order of squares is observable: it fixes the order of generated moves.
class PieceList {
 public:
  // The most pieces of one kind a position may be loaded with (ten knights, bishops or rooks).
  static constexpr int maxCapacity = 10;
  // Every pawn may still promote after loading, so a full list must have room for eight more:
  // otherwise a legal promotion would write past the squares into `map`.
  static constexpr int maxPromotions = 8;

  PieceList() = default;
  explicit PieceList(int maxPieceCount) : capacity(maxPieceCount) {}

  int Count() const { return numPieces; }
  int Capacity() const { return capacity; }
  int operator[](int index) const { return occupiedSquares[index]; }

  void AddPieceAtSquare(int square) {
    occupiedSquares[numPieces] = square;
    map[square] = numPieces;
    numPieces++;
  }

  // Fills the hole with the last entry, so removal is constant time (and reorders the list).
  void RemovePieceAtSquare(int square) {
    const int slot = map[square];
    occupiedSquares[slot] = occupiedSquares[numPieces - 1];
    map[occupiedSquares[slot]] = slot;
    numPieces--;
  }

  void MovePiece(int startSquare, int targetSquare) {
    const int slot = map[startSquare];
    occupiedSquares[slot] = targetSquare;
    map[targetSquare] = slot;
  }

  std::array<int, maxCapacity + maxPromotions> occupiedSquares{};
  std::array<int, 64> map{};
  int numPieces = 0;

 private:
  int capacity = 0;
};

}  // namespace Chess

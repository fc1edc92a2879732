#pragma once
#include <cstdint>
#include <string>

namespace Chess {

// A move packed into 16 bits: start square (bits 0-5), target square (6-11), flag (12-15).
// Value 0 is the invalid move and stands for "no move" everywhere. A default-constructed Move
// inside a MoveList is left uninitialised on purpose (generation must not pay for zeroing);
// `Move()` / `Move{}` give the invalid move.
class Move {
 public:
  struct Flag {
    static constexpr int None = 0;
    static constexpr int EnPassantCapture = 1;
    static constexpr int Castling = 2;
    static constexpr int PromoteToQueen = 3;
    static constexpr int PromoteToKnight = 4;
    static constexpr int PromoteToRook = 5;
    static constexpr int PromoteToBishop = 6;
    static constexpr int PawnTwoForward = 7;
  };

  static constexpr uint16_t startSquareMask = 0b0000000000111111;
  static constexpr uint16_t targetSquareMask = 0b0000111111000000;
  static constexpr uint16_t flagMask = 0b1111000000000000;

  Move() = default;
  constexpr explicit Move(uint16_t moveValue) : moveValue(moveValue) {}
  constexpr Move(int startSquare, int targetSquare)
      : moveValue(static_cast<uint16_t>(startSquare | targetSquare << 6)) {}
  constexpr Move(int startSquare, int targetSquare, int flag)
      : moveValue(static_cast<uint16_t>(startSquare | targetSquare << 6 | flag << 12)) {}

  constexpr int StartSquare() const { return moveValue & startSquareMask; }
  constexpr int TargetSquare() const { return (moveValue & targetSquareMask) >> 6; }
  constexpr int MoveFlag() const { return moveValue >> 12; }
  constexpr bool IsPromotion() const {
    const int flag = MoveFlag();
    return flag >= Flag::PromoteToQueen && flag <= Flag::PromoteToBishop;
  }
  int PromotionPieceType() const;
  constexpr bool IsInvalid() const { return moveValue == 0; }
  constexpr uint16_t Value() const { return moveValue; }
  std::string Name() const;

  static constexpr Move InvalidMove() { return Move(uint16_t{0}); }
  static constexpr bool SameMove(Move a, Move b) { return a.moveValue == b.moveValue; }

  friend constexpr bool operator==(Move a, Move b) { return a.moveValue == b.moveValue; }

  uint16_t moveValue;
};

}  // namespace Chess

#pragma once
#include <cstddef>

#include "chess/move.h"

namespace Chess {

// Fixed-capacity list of moves: no position chess can reach has more than 218 legal moves, so a
// generation never allocates. The slots past Count() are uninitialised.
class MoveList {
 public:
  static constexpr int maxMoves = 218;

  // A made-up position (nine queens and ten each of rooks, bishops and knights load fine) can have
  // more; the moves beyond the capacity are dropped rather than written past the end.
  void Add(Move move) {
    if (count < maxMoves) moves[count++] = move;
  }
  void Clear() { count = 0; }
  int Count() const { return count; }
  bool Empty() const { return count == 0; }
  Move operator[](int index) const { return moves[index]; }
  Move& operator[](int index) { return moves[index]; }

  Move* begin() { return moves; }
  Move* end() { return moves + count; }
  const Move* begin() const { return moves; }
  const Move* end() const { return moves + count; }

 private:
  Move moves[maxMoves];
  int count = 0;
};

}  // namespace Chess

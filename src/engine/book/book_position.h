#pragma once
#include <vector>

#include "chess/move.h"

namespace Chess {

// The moves played in one book position and how often. Moves keep the order in which they were
// first added: the weighted pick walks moves and counts in one consistent order, and a position
// rarely holds more than a handful of moves, so a short vector beats any hashed map here.
class BookPosition {
 public:
  struct MoveCount {
    Move move;
    int numTimesPlayed;
  };

  // A move already present gains one play whatever numTimesPlayed says; a new move starts at it.
  void AddMove(Move move, int numTimesPlayed);

  std::vector<MoveCount> numTimesMovePlayed;
};

}  // namespace Chess

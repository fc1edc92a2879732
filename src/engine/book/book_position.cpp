#include "engine/book/book_position.h"

#include <algorithm>
#include <limits>

namespace Chess {

void BookPosition::AddMove(Move move, int numTimesPlayed) {
  auto entry = std::find_if(numTimesMovePlayed.begin(), numTimesMovePlayed.end(),
                            [move](const MoveCount& existing) { return existing.move == move; });
  if (entry == numTimesMovePlayed.end()) {
    numTimesMovePlayed.push_back({move, numTimesPlayed});
  } else if (entry->numTimesPlayed < std::numeric_limits<int>::max()) {
    // A count read from the text may already be the largest int; one more play must not wrap it.
    entry->numTimesPlayed++;
  }
}

}  // namespace Chess

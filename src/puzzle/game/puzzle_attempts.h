#pragma once

namespace Chess::Game {

// An attempt at a catalogue puzzle or a daily challenge that has just ended: group and level as the
// catalogue counts them from 0, group -1 and the challenge's index for a challenge.
struct EndedAttempt {
  int group = 0;
  int level = 0;
  bool won = false;
};

// Whoever keeps a record of the attempts: told by the game flow as each attempt ends, once, with
// its verdict (a solved puzzle, or the failure's pop-up).
class PuzzleAttempts {
 public:
  virtual ~PuzzleAttempts() = default;
  virtual void AttemptEnded(const EndedAttempt& attempt) = 0;
};

}  // namespace Chess::Game

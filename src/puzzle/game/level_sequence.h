#pragma once

namespace Chess::Game {

// A run of catalogue puzzles played in an order of its own (a theme, rated play, a streak, a timed
// run) instead of the group's. While one runs, the game tells it how each attempt went and asks it
// what follows; the puzzle itself is played and judged as any catalogue level.
class LevelSequence {
 public:
  virtual ~LevelSequence() = default;

  virtual bool Running() const = 0;
  // A failed attempt moves the run on (or ends it) instead of offering a retry.
  virtual bool TakesFailures() const = 0;
  virtual bool OffersHints() const = 0;

  virtual void AttemptSolved() = 0;
  // A wrong move, or the puzzle skipped.
  virtual void AttemptFailed() = 0;
  // A hint taken or the solution shown: the attempt no longer counts as the player's own.
  virtual void AttemptHelped() = 0;
  // The attempt is over and its verdict seen: the run's next puzzle starts, or its summary shows.
  virtual void PlayNext() = 0;
};

}  // namespace Chess::Game

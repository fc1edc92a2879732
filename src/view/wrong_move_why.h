#pragma once
#include <optional>
#include <string>

#include "chess/move.h"

namespace Chess::Game {

// "Why?" on the failure panel of a puzzle: what the game's failed attempt allowed, worked out off
// the frame thread. The stored solution is never told.
class WrongMoveWhy {
 public:
  struct Answer {
    // The position the wrong move was played in, and the move.
    std::string fen;
    Move wrongMove = Move::InvalidMove();
    // The defender's answer to it; invalid when it has none.
    Move reply = Move::InvalidMove();
    // The game has played that answer already (after a final move that did not mate).
    bool replyPlayed = false;
    // One line for the player.
    std::string text;
  };

  virtual ~WrongMoveWhy() = default;
  // Starts on the game's attempt; false when it holds no wrong move (no solver move made yet).
  virtual bool Ask() = 0;
  // From Ask until the answer is taken or dropped.
  virtual bool Pending() const = 0;
  // The answer, once; nothing while it is being worked out.
  virtual std::optional<Answer> TakeAnswer() = 0;
  // Drops an answer still being worked out.
  virtual void Drop() = 0;
};

}  // namespace Chess::Game

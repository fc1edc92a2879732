#pragma once

namespace Chess::Game {

// The game controller's record of whether the pointer is over a board square; the board view's
// squares keep it up to date.
class BoardHover {
 public:
  virtual ~BoardHover() = default;
  virtual bool IsMouseOver() const = 0;
};

}  // namespace Chess::Game

#pragma once
#include "view/game_id_and_modes.h"

namespace Chess::Game {

// What the choice of a free game asks of the game: the mode, then a game between two people at
// once, or against the computer once the person's side is chosen.
class FreePlay {
 public:
  virtual ~FreePlay() = default;
  virtual void SetMode(Modes mode) = 0;
  virtual void StartTwoPlayerGame() = 0;
  // 0: the person plays white; anything else: black. The game is then shown.
  virtual void setColor(int color) = 0;
};

}  // namespace Chess::Game

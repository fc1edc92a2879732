#pragma once

namespace Chess::Game {

// The fade between two levels of the game scene: cover the screen, then (on completion) uncover it.
class LevelFader {
 public:
  virtual ~LevelFader() = default;
  virtual void FadeInThenOut() = 0;
};

}  // namespace Chess::Game

#pragma once
#include "ui/popups/pop_up.h"

namespace Chess::Game {
class GameManager;
}

namespace Kora {

// The win dialog: on to the next level, or the same one again.
class LevelCompletePopUp : public PopUp {
 public:
  LevelCompletePopUp(Runtime::TweenManager& tweens, Chess::Game::GameManager& game) : PopUp(tweens), game_(game) {}

  void OnNextPress();
  void OnReplayPressed();

 private:
  Chess::Game::GameManager& game_;
};

}  // namespace Kora

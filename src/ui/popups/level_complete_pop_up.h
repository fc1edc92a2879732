#pragma once
#include "ui/popups/pop_up.h"
#include "view/game_controls.h"

namespace Kora {

// The win dialog: on to the next level, or the same one again.
class LevelCompletePopUp : public PopUp {
 public:
  LevelCompletePopUp(Runtime::TweenManager& tweens, Chess::Game::GameControls& game) : PopUp(tweens), game_(game) {}

  void OnNextPress();
  void OnReplayPressed();

 private:
  Chess::Game::GameControls& game_;
};

}  // namespace Kora

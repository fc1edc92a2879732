#pragma once
#include "ui/popups/pop_up.h"

namespace Kora {

class ScreenManager;

// The failure dialog: its back button leaves the game screen.
class GameOverPopUp : public PopUp {
 public:
  GameOverPopUp(Runtime::TweenManager& tweens, ScreenManager& screens) : PopUp(tweens), screens_(screens) {}

  void back();

 private:
  ScreenManager& screens_;
};

}  // namespace Kora

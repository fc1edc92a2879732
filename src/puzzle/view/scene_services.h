#pragma once
#include <functional>
#include <string_view>

#include "puzzle/view/world_position.h"

namespace Chess::Game {

// The screen stack: shows a screen by its id ("main", "game", "shop", ...).
class ScreenNavigator {
 public:
  virtual ~ScreenNavigator() = default;
  virtual void show(std::string_view screenId) = 0;
};

// The scene fader between levels: fade in, then (on completion) fade out.
class SceneFader {
 public:
  virtual ~SceneFader() = default;
  virtual void FadeInThenOut() = 0;
};

// The connectivity check that may block play from a certain level on.
class LevelCompletionNetworkCheck {
 public:
  virtual ~LevelCompletionNetworkCheck() = default;
  virtual void OnHandleCompleteLevel() = 0;
};

// The verdict tick drawn on a square.
class VerdictTick {
 public:
  virtual ~VerdictTick() = default;
  virtual void Show(bool isCorrect, WorldPosition position) = 0;
  virtual void Hide() = 0;
};

// The hint arrow: a shaft from one square to another with a head on the target.
class HintArrow {
 public:
  virtual ~HintArrow() = default;
  virtual void Show(WorldPosition start, WorldPosition target) = 0;
  virtual void Hide() = 0;
};

}  // namespace Chess::Game

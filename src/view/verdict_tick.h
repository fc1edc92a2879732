#pragma once
#include "view/world_point.h"

namespace Chess::Game {

// The verdict tick drawn on a square.
class VerdictTick {
 public:
  virtual ~VerdictTick() = default;
  virtual void Show(bool isCorrect, WorldPoint position) = 0;
  virtual void Hide() = 0;
};

}  // namespace Chess::Game

#pragma once
#include "view/world_point.h"

namespace Chess::Game {

// The hint arrow: a shaft from one square to another with a head on the target.
class HintArrow {
 public:
  virtual ~HintArrow() = default;
  virtual void Show(WorldPoint start, WorldPoint target) = 0;
  virtual void Hide() = 0;
};

}  // namespace Chess::Game

#pragma once
#include "view/screen_point.h"
#include "view/world_point.h"

namespace Chess::Game {

// The scene's main camera, as far as board input needs it.
class SceneCamera {
 public:
  virtual ~SceneCamera() = default;
  virtual WorldPoint ScreenToWorldPoint(ScreenPoint point) const = 0;
};

}  // namespace Chess::Game

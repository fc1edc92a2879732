#pragma once
#include "view/screen_point.h"
#include "view/world_point.h"

namespace Chess::Game {

// The engine's input for the current frame; the first touch acts as the primary button.
class PointerInput {
 public:
  virtual ~PointerInput() = default;
  virtual ScreenPoint PointerPosition() const = 0;
  virtual bool PrimaryWentDown() const = 0;
  virtual bool PrimaryHeld() const = 0;
  virtual bool PrimaryWentUp() const = 0;
  virtual bool SecondaryWentDown() const = 0;
  virtual bool LeftAltHeld() const = 0;
};

}  // namespace Chess::Game

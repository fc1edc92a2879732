#pragma once
#include <string>

#include "view/colour.h"

namespace Chess::Game {

// The rich-text label a clock writes its time into; the UI layer implements it.
class ClockLabel {
 public:
  virtual ~ClockLabel() = default;
  virtual void SetText(const std::string& richText) = 0;
  virtual float FontSize() const = 0;
  virtual void SetColour(Colour colour) = 0;
};

}  // namespace Chess::Game

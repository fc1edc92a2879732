#pragma once
#include <string>

#include "runtime/painter.h"
#include "runtime/renderer.h"

namespace Runtime {

// A world-space text in a box centred on its object (box size and inset in world units at scale
// 1, like the style's size), placed by its alignment.
class TextLabel final : public Copyable<TextLabel, Renderer> {
 public:
  std::string text;
  TextStyle style;
  Vec2 box{1.0f, 1.0f};
  Alignment alignment = Alignment::Centre;
  float inset = 0.0f;
  void Draw(Painter& painter) const override;
};

}  // namespace Runtime

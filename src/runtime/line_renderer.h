#pragma once
#include "runtime/painter.h"
#include "runtime/renderer.h"

namespace Runtime {

// A straight line between two world points, `width` world units wide, with square ends.
class LineRenderer final : public Copyable<LineRenderer, Renderer> {
 public:
  WorldPoint start;
  WorldPoint end;
  float width = 0.1f;
  Colour colour = Colour::White();
  void Draw(Painter& painter) const override;
};

}  // namespace Runtime

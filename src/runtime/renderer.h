#pragma once
#include "runtime/component.h"

namespace Runtime {

class Painter;

// A component that draws. The scene draws the live renderers by sorting order, then from far to
// near (larger z first), then in creation order. Drawing reads state and never changes it.
class Renderer : public Component {
 public:
  int sortingOrder = 0;
  virtual void Draw(Painter& painter) const = 0;
};

}  // namespace Runtime

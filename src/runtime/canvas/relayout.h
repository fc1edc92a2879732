#pragma once
#include <functional>
#include <utility>

#include "runtime/canvas/canvas.h"
#include "runtime/component.h"

namespace Runtime::Ui {

// Places a part of a UI tree for the canvas's shape. The canvas above calls it on the first frame
// and whenever its shape changes (the window resized or turned, new safe-area insets); a builder
// calls `Apply` once itself when it needs the layout at once. The placing must be repeatable: it
// moves and sizes the slots things rest in, never what a tween is moving inside them.
class Relayout final : public Component {
 public:
  using Place = std::function<void(const CanvasShape&)>;

  explicit Relayout(Place place) : place_(std::move(place)) {}

  void Apply(const CanvasShape& shape) const { place_(shape); }

 private:
  Place place_;
};

}  // namespace Runtime::Ui

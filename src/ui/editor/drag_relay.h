#pragma once
#include <functional>

#include "runtime/canvas/pointer_handler.h"

namespace Kora {

// Hands a press, its drags and its release on (screen points) to whoever placed it: the editor's
// board and palette, whose drags carry pieces between them.
class DragRelay final : public Runtime::Ui::PointerHandler {
 public:
  using Handler = std::function<void(Runtime::Vec2)>;

  DragRelay(Handler down, Handler drag, Handler up)
      : down_(std::move(down)), drag_(std::move(drag)), up_(std::move(up)) {}

  bool Drags() const override { return true; }
  void OnPointerDown(Runtime::Vec2 screen) override { down_(screen); }
  void OnDrag(Runtime::Vec2 screen) override { drag_(screen); }
  void OnPointerUp(Runtime::Vec2 screen) override { up_(screen); }

 private:
  Handler down_;
  Handler drag_;
  Handler up_;
};

}  // namespace Kora

/*
 * Turns queued input events into per-frame state: edges that last one frame and held states that
 * persist. BeginFrame applies events in order and stops at the first that Apply refuses, so later
 * events wait behind it.
 */
#include "runtime/input.h"

namespace Runtime {

void Input::BeginFrame() {
  for (ButtonState& button : buttons_) button.down = button.up = false;
  wentDown_.clear();
  wentUp_.clear();
  while (!pending_.empty() && Apply(pending_.front())) pending_.pop_front();
}

bool Input::Apply(const InputEvent& event) {
  using Kind = InputEvent::Kind;
  ButtonState& button = buttons_[event.button == PointerButton::Primary ? 0 : 1];
  switch (event.kind) {
    case Kind::PointerMoved:
      pointer_ = event.position;
      return true;
    case Kind::ButtonDown:
      // A release already seen this frame would be hidden by a new press, so the press waits.
      if (button.up) return false;
      pointer_ = event.position;
      // A repeated press while held makes no second edge.
      button.down = !button.held;
      button.held = true;
      return true;
    case Kind::ButtonUp:
      if (button.down) return false;
      pointer_ = event.position;
      button.up = button.held;
      button.held = false;
      return true;
    case Kind::KeyDown:
      if (wentUp_.contains(event.key)) return false;
      if (held_.insert(event.key).second) wentDown_.insert(event.key);
      return true;
    case Kind::KeyUp:
      if (wentDown_.contains(event.key)) return false;
      // A release without a known press is dropped.
      if (held_.erase(event.key) > 0) wentUp_.insert(event.key);
      return true;
  }
  return true;
}

}  // namespace Runtime

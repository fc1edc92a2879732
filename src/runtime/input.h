#pragma once
#include <deque>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "view/pointer_input.h"

namespace Runtime {

using Chess::Game::ScreenPoint;

enum class PointerButton { Primary, Secondary };

// One thing the user did, in screen points (bottom-left origin, y up, logical pixels). Keys are
// named in lower case: "left alt", "left shift", "escape", "e", "h", "1".
struct InputEvent {
  enum class Kind { PointerMoved, ButtonDown, ButtonUp, KeyDown, KeyUp };
  Kind kind;
  ScreenPoint position;
  PointerButton button = PointerButton::Primary;
  std::string key;

  static InputEvent Moved(ScreenPoint at) { return {Kind::PointerMoved, at, PointerButton::Primary, {}}; }
  static InputEvent Down(PointerButton button, ScreenPoint at) { return {Kind::ButtonDown, at, button, {}}; }
  static InputEvent Up(PointerButton button, ScreenPoint at) { return {Kind::ButtonUp, at, button, {}}; }
  static InputEvent KeyDown(std::string name) { return {Kind::KeyDown, {}, PointerButton::Primary, std::move(name)}; }
  static InputEvent KeyUp(std::string name) { return {Kind::KeyUp, {}, PointerButton::Primary, std::move(name)}; }
};

// The input of the current frame, as the components read it. Events are queued as they come and
// applied at the start of a frame; a press and its release that arrive within one frame are spread
// over two, so that every press is seen as down in one frame and up in a later one.
class Input final : public Chess::Game::PointerInput {
 public:
  void Push(InputEvent event) { pending_.push_back(std::move(event)); }
  // Ends the previous frame's edges and applies the queued events.
  void BeginFrame();

  // Known once the pointer has moved or pressed.
  bool HasPointer() const { return pointer_.has_value(); }
  ScreenPoint PointerPosition() const override { return pointer_.value_or(ScreenPoint{}); }
  bool PrimaryWentDown() const override { return buttons_[0].down; }
  bool PrimaryHeld() const override { return buttons_[0].held; }
  bool PrimaryWentUp() const override { return buttons_[0].up; }
  bool SecondaryWentDown() const override { return buttons_[1].down; }
  bool SecondaryHeld() const { return buttons_[1].held; }
  bool SecondaryWentUp() const { return buttons_[1].up; }
  bool LeftAltHeld() const override { return KeyHeld("left alt"); }
  bool LeftShiftHeld() const { return KeyHeld("left shift"); }

  bool KeyHeld(std::string_view key) const { return held_.contains(std::string(key)); }
  bool KeyWentDown(std::string_view key) const { return wentDown_.contains(std::string(key)); }
  // The device back key; Escape on a desktop.
  bool BackWentDown() const { return KeyWentDown("escape"); }

 private:
  struct ButtonState {
    bool down = false;
    bool held = false;
    bool up = false;
  };
  // False when the event must wait for the next frame.
  bool Apply(const InputEvent& event);

  std::deque<InputEvent> pending_;
  std::optional<ScreenPoint> pointer_;
  ButtonState buttons_[2];
  std::set<std::string> held_;
  std::set<std::string> wentDown_;
  std::set<std::string> wentUp_;
};

}  // namespace Runtime

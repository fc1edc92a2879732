#pragma once
#include "platform/core/event.h"
#include "runtime/canvas/pointer_handler.h"

namespace Runtime::Ui {

// A tappable control: `onClick` is raised when a press that began on it is released on it, while it
// takes input. Pressed, it eases to `pressedScale` and darkens its object's graphic to
// `pressedShade` over `pressSeconds`, and eases back on release; while not interactable its graphic
// is faded to `disabledAlpha`.
class Button final : public PointerHandler {
 public:
  Button() = default;
  // A template's copy keeps the look, not the listeners.
  Button(const Button& other);
  std::unique_ptr<Component> Clone() const override { return std::make_unique<Button>(*this); }

  Platform::Event<> onClick;
  float pressedScale = 0.96f;
  float pressedShade = 0.9f;
  float pressSeconds = 0.08f;
  float disabledAlpha = 0.5f;

  bool IsPressed() const { return held_; }

  void OnPointerDown(Vec2 screen) override;
  void OnPointerUp(Vec2 screen) override;
  void OnPointerClick() override { onClick.Raise(); }
  void Update() override;
  void OnDisable() override;

 private:
  void ShowPress();

  bool held_ = false;
  float pressAmount_ = 0.0f;
  float restScale_ = 1.0f;
};

}  // namespace Runtime::Ui

/*
 * Tracks a press as an amount from 0 to 1 that Update moves and that drives both the object's
 * scale and its graphic's tint.
 */
#include "runtime/canvas/button.h"

#include <algorithm>

#include "runtime/canvas/graphic.h"
#include "runtime/scene.h"

namespace Runtime::Ui {

Button::Button(const Button& other)
    : PointerHandler(other),
      pressedScale(other.pressedScale),
      pressedShade(other.pressedShade),
      pressSeconds(other.pressSeconds),
      disabledAlpha(other.disabledAlpha) {}

void Button::OnPointerDown(Vec2) {
  // Taken only when fully at rest; a press during the ease back would otherwise store a shrunken
  // scale as the resting one.
  if (pressAmount_ == 0.0f) restScale_ = Object().LocalScale();
  held_ = true;
}

void Button::OnPointerUp(Vec2) { held_ = false; }

void Button::Update() {
  // With 0.08 seconds and a 0.016 second frame the step is 0.2, five frames in all.
  const float step = pressSeconds > 0.0f ? GetScene().DeltaTime() / pressSeconds : 1.0f;
  const float before = pressAmount_;
  pressAmount_ = std::clamp(pressAmount_ + (held_ ? step : -step), 0.0f, 1.0f);
  // The comparison with before lets the frame that reaches 0 restore the resting scale.
  if (before != pressAmount_ || pressAmount_ > 0.0f) Object().SetLocalScale(restScale_ * (1.0f - (1.0f - pressedScale) * pressAmount_));
  ShowPress();
}

void Button::OnDisable() {
  if (pressAmount_ > 0.0f) Object().SetLocalScale(restScale_);
  held_ = false;
  pressAmount_ = 0.0f;
  ShowPress();
}

void Button::ShowPress() {
  if (auto* graphic = Object().GetComponent<Graphic>())
    graphic->SetStateTint(1.0f - (1.0f - pressedShade) * pressAmount_, interactable ? 1.0f : disabledAlpha);
}

}  // namespace Runtime::Ui

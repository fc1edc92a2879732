#pragma once
#include "platform/core/event.h"
#include "runtime/canvas/pointer_handler.h"

namespace Runtime::Ui {

// A value 0…1 across the width of its rectangle, set by a tap or a drag anywhere on it. The child
// "Fill" is stretched from the left edge to the value, the child "Handle" is anchored at it (either
// may be missing). `onValueChanged` is raised with each new value.
class Slider final : public PointerHandler {
 public:
  Slider() = default;
  // A template's copy keeps the value, not the listeners.
  Slider(const Slider& other) : PointerHandler(other), value_(other.value_) {}
  std::unique_ptr<Component> Clone() const override { return std::make_unique<Slider>(*this); }

  Platform::Event<float> onValueChanged;

  float Value() const { return value_; }
  void SetValue(float value);
  // For a value read from settings, which must not be written straight back.
  void SetValueWithoutNotify(float value);

  void Awake() override { ShowValue(); }
  bool Drags() const override { return true; }
  void OnPointerDown(Vec2 screen) override { SetValue(ValueAt(screen)); }
  void OnDrag(Vec2 screen) override { SetValue(ValueAt(screen)); }

 private:
  float ValueAt(Vec2 screen) const;
  void ShowValue();

  float value_ = 0.0f;
};

}  // namespace Runtime::Ui

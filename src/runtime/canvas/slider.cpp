/*
 * Turns pointer positions into a value from 0 to 1 and moves the child rectangles' anchors to show
 * it. Both setters end in the same clamp and redraw.
 */
#include "runtime/canvas/slider.h"

#include <algorithm>

#include "runtime/canvas/rect_transform.h"
#include "runtime/scene_object.h"

namespace Runtime::Ui {
namespace {

RectTransform* ChildRect(const SceneObject& object, const char* name) {
  SceneObject* child = object.FindChild(name);
  return child ? child->GetComponent<RectTransform>() : nullptr;
}

}  // namespace

void Slider::SetValue(float value) {
  const float before = value_;
  SetValueWithoutNotify(value);
  // Compared after clamping, so dragging further past the end at 1 raises nothing.
  if (value_ != before) onValueChanged.Raise(value_);
}

void Slider::SetValueWithoutNotify(float value) {
  value_ = std::clamp(value, 0.0f, 1.0f);
  ShowValue();
}

float Slider::ValueAt(Vec2 screen) const {
  const auto* rect = Object().GetComponent<RectTransform>();
  if (!rect) return value_;
  const Rect local = rect->LocalRect();
  if (local.width <= 0.0f) return value_;
  // Going through the inverse placement keeps this right when rotated or scaled. With local x -100
  // and width 200, a local point at 50 gives 0.75; points outside give values beyond 0 to 1, which
  // SetValue clamps.
  return (rect->ScreenPlacement().Inverse(screen).x - local.x) / local.width;
}

void Slider::ShowValue() {
  // Found each time, so children added after the slider and copies of a template both follow.
  if (RectTransform* fill = ChildRect(Object(), "Fill")) fill->SetAnchors({0.0f, fill->AnchorMin().y}, {value_, fill->AnchorMax().y});
  if (RectTransform* handle = ChildRect(Object(), "Handle"))
    handle->SetAnchors({value_, handle->AnchorMin().y}, {value_, handle->AnchorMax().y});
}

}  // namespace Runtime::Ui

/*
 * Ties a graphic to the RectTransform on its own object: Rect throws std::logic_error when there
 * is none, and the default hit test goes through it.
 */
#include "runtime/canvas/graphic.h"

#include <stdexcept>

#include "runtime/canvas/rect_transform.h"
#include "runtime/scene_object.h"

namespace Runtime::Ui {

RectTransform& Graphic::Rect() const {
  auto* rect = Object().GetComponent<RectTransform>();
  if (!rect) throw std::logic_error("UI object \"" + Object().Name() + "\" has no RectTransform");
  return *rect;
}

bool Graphic::IsHitAt(Vec2 screen) const { return Rect().ContainsScreenPoint(screen); }

}  // namespace Runtime::Ui

#pragma once
#include "runtime/canvas/rect_transform.h"
#include "runtime/scene_object.h"

namespace Runtime::Ui {

// A rectangle as the painter takes it: unrotated on the screen about its centre, the rotation apart,
// the screen points per canvas unit that sizes its radii, blurs and fonts, and how much of that
// comes from the objects' own scales (a pop-up zooming in, a pressed button) rather than the canvas.
struct DrawnRect {
  Rect rect;
  float rotation = 0.0f;
  float scale = 1.0f;
  float zoom = 1.0f;
};

inline DrawnRect DrawnRectOf(const RectTransform& transform) {
  const Rect local = transform.LocalRect();
  const Placement placement = transform.ScreenPlacement();
  const Vec2 centre = placement.Apply(local.Centre());
  const Vec2 size = local.Size() * placement.scale;
  return {{centre.x - size.x * 0.5f, centre.y - size.y * 0.5f, size.x, size.y},
          placement.rotation,
          placement.scale,
          transform.Object().WorldScale()};
}

}  // namespace Runtime::Ui

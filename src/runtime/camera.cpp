/*
 * Converts between pixels and world units about the screen's centre. On a 540 by 960 screen one
 * unit is 96 pixels, so (270, 480) maps to the origin.
 */
#include "runtime/camera.h"

namespace Runtime {

WorldPoint Camera::ScreenToWorldPoint(ScreenPoint point) const {
  const float unitsPerPixel = 1.0f / PixelsPerUnit();
  return {(point.x - screenSize_.x * 0.5f) * unitsPerPixel, (point.y - screenSize_.y * 0.5f) * unitsPerPixel, 0.0f};
}

ScreenPoint Camera::WorldToScreenPoint(WorldPoint point) const {
  const float pixels = PixelsPerUnit();
  return {point.x * pixels + screenSize_.x * 0.5f, point.y * pixels + screenSize_.y * 0.5f};
}

}  // namespace Runtime

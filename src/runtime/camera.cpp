/*
 * Converts between screen and world points with one scale and the screen position of the world
 * origin. Resizing and framing both overwrite that pair, so the later call decides the view.
 */
#include "runtime/camera.h"

namespace Runtime {

void Camera::SetScreenSize(Vec2 size) {
  if (size == screenSize_) return;
  screenSize_ = size;
  pixelsPerUnit_ = size.y / (2.0f * halfHeight);
  origin_ = {size.x * 0.5f, size.y * 0.5f};
}

void Camera::Frame(Vec2 worldCentre, float worldWidth, Vec2 screenCentre, float screenWidth) {
  if (worldWidth <= 0.0f || screenWidth <= 0.0f) return;
  pixelsPerUnit_ = screenWidth / worldWidth;
  // Solved so that worldCentre lands on screenCentre: at 100 pixels per unit, world x 2 shown at
  // 400 puts the origin at 200.
  origin_ = {screenCentre.x - worldCentre.x * pixelsPerUnit_, screenCentre.y - worldCentre.y * pixelsPerUnit_};
}

WorldPoint Camera::ScreenToWorldPoint(ScreenPoint point) const {
  const float unitsPerPixel = 1.0f / pixelsPerUnit_;
  return {(point.x - origin_.x) * unitsPerPixel, (point.y - origin_.y) * unitsPerPixel, 0.0f};
}

ScreenPoint Camera::WorldToScreenPoint(WorldPoint point) const {
  return {origin_.x + point.x * pixelsPerUnit_, origin_.y + point.y * pixelsPerUnit_};
}

}  // namespace Runtime

#pragma once
#include "runtime/geometry.h"
#include "view/scene_camera.h"

namespace Runtime {

using Chess::Game::ScreenPoint;

// The main camera: orthographic, centred on the world origin, 5 world units from the centre to
// the top of the screen. Screen points are in logical pixels with the origin at the bottom-left
// corner and y upwards, so the screen's top-right corner is (width, height).
class Camera final : public Chess::Game::SceneCamera {
 public:
  static constexpr float halfHeight = 5.0f;

  explicit Camera(Vec2 screenSize) : screenSize_(screenSize) {}

  Vec2 ScreenSize() const { return screenSize_; }
  float HalfWidth() const { return halfHeight * screenSize_.x / screenSize_.y; }
  float PixelsPerUnit() const { return screenSize_.y / (2.0f * halfHeight); }

  WorldPoint ScreenToWorldPoint(ScreenPoint point) const override;
  ScreenPoint WorldToScreenPoint(WorldPoint point) const;

 private:
  Vec2 screenSize_;
};

}  // namespace Runtime

#pragma once
#include "runtime/geometry.h"
#include "runtime/safe_area.h"
#include "view/scene_camera.h"

namespace Runtime {

using Chess::Game::ScreenPoint;

// The main camera and the screen it looks through: orthographic; screen points are in logical
// pixels with the origin at the bottom-left corner and y upwards, so the screen's top-right corner
// is (width, height). Until something frames it, it is centred on the world origin with 5 world
// units from the centre to the top edge; a screen (the game screen) may then frame a part of the
// world onto its own rectangle (`Frame`), wherever its layout puts it on a screen of any shape.
class Camera final : public Chess::Game::SceneCamera {
 public:
  static constexpr float halfHeight = 5.0f;

  explicit Camera(Vec2 screenSize) { SetScreenSize(screenSize); }

  Vec2 ScreenSize() const { return screenSize_; }
  // The window resized: the camera is centred again until it is framed anew. The same size
  // again changes nothing.
  void SetScreenSize(Vec2 size);
  const SafeArea& Safe() const { return safe_; }
  void SetSafeArea(const SafeArea& safe) { safe_ = safe; }

  // The world x of the screen's right edge in the centred view.
  float HalfWidth() const { return halfHeight * screenSize_.x / screenSize_.y; }
  float PixelsPerUnit() const { return pixelsPerUnit_; }

  // Shows the world box centred on `worldCentre`, `worldWidth` units wide, on the screen box centred
  // on `screenCentre`, `screenWidth` points wide (one scale for both axes).
  void Frame(Vec2 worldCentre, float worldWidth, Vec2 screenCentre, float screenWidth);

  WorldPoint ScreenToWorldPoint(ScreenPoint point) const override;
  ScreenPoint WorldToScreenPoint(WorldPoint point) const;

 private:
  Vec2 screenSize_{-1.0f, -1.0f};
  SafeArea safe_;
  float pixelsPerUnit_ = 1.0f;
  // Where the world origin is on the screen.
  Vec2 origin_;
};

}  // namespace Runtime

#pragma once
#include <vector>

#include "runtime/canvas/ui_geometry.h"
#include "runtime/component.h"
#include "view/pointer_input.h"
#include "view/screen_point.h"

namespace Runtime {
class Scene;
class SceneObject;
}

namespace Runtime::Ui {

class Graphic;
class PointerHandler;
class UiPainter;

// The root of a UI tree, on an object with a RectTransform. Its rectangle is the reference
// resolution scaled to the screen: scale = the screen's width over the reference width, its height
// over the reference height, or between the two (geometrically) by `matchWidthOrHeight` 0…1; the
// canvas is the screen size divided by that scale, in canvas units.
//
// Each frame (Update) it routes the pointer of `input`: a press goes to the handler of the topmost
// hit graphic of all canvases, if it is on this one; drags and the release go to the handler pressed.
class Canvas final : public Component {
 public:
  explicit Canvas(const Chess::Game::PointerInput* input = nullptr) : input_(input) {}

  Vec2 referenceResolution{540.0f, 960.0f};
  float matchWidthOrHeight = 0.0f;
  // Canvases with a higher order are drawn later, on top, and hit first.
  int sortingOrder = 0;

  float ScaleFactor() const;
  Vec2 Size() const;
  Placement RootPlacement() const { return {{}, ScaleFactor(), 0.0f}; }

  // The topmost live hit target of this canvas under the point, else null.
  const Graphic* HitAt(Vec2 screen) const;
  bool BlocksPointerAt(Chess::Game::ScreenPoint screen) const { return HitAt({screen.x, screen.y}) != nullptr; }

  void Draw(UiPainter& painter) const;
  void Update() override;
  void OnDisable() override { pressed_ = nullptr; }

 private:
  // Hands a press that moved far enough to a dragging handler above the pressed one.
  void PassDragOn(Vec2 screen);

  const Chess::Game::PointerInput* input_;
  PointerHandler* pressed_ = nullptr;
  Vec2 pressedAt_;
};

// All live canvases of the scene: the query the frame loop asks before giving the pointer to the
// world, and their drawing, lowest sorting order first.
bool CanvasesBlockPointerAt(const Scene& scene, Chess::Game::ScreenPoint screen);
std::vector<const Canvas*> CanvasesByOrder(const Scene& scene);
const Graphic* TopmostHitAt(const Scene& scene, Vec2 screen);
void DrawCanvases(const Scene& scene, UiPainter& painter);

}  // namespace Runtime::Ui

#pragma once
#include <optional>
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

// What a layout is laid out for: the canvas's size, the part of it the device leaves free (canvas
// units, y up from the bottom-left corner) and whether it is wider than tall.
struct CanvasShape {
  Vec2 size;
  Rect safe;
  bool landscape = false;
  friend bool operator==(const CanvasShape&, const CanvasShape&) = default;
};

// The root of a UI tree, on an object with a RectTransform. Its rectangle is the screen in canvas
// units: the scale is the largest at which the reference resolution (portrait; turned on a screen
// wider than tall) fits the safe part of the screen (the main camera's screen less its safe-area
// insets), so the safe rectangle is the reference grown along one side, and every layout has at
// least the reference's room in both directions. `Shape().safe` is that rectangle.
//
// Each frame (Update) it first lays its tree out again when the shape has changed since the last
// time (every `Relayout` below it, parents first; the first frame always), then routes the pointer
// of `input`: a press goes to the handler of the topmost hit graphic of all canvases, if it is on
// this one; drags and the release go to the handler pressed.
class Canvas final : public Component {
 public:
  explicit Canvas(const Chess::Game::PointerInput* input = nullptr) : input_(input) {}

  Vec2 referenceResolution{540.0f, 960.0f};
  // Canvases with a higher order are drawn later, on top, and hit first.
  int sortingOrder = 0;

  float ScaleFactor() const;
  Vec2 Size() const;
  CanvasShape Shape() const;
  // Every Relayout of the tree placed for the shape now, whatever it was laid out for before.
  void LayOut();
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
  std::optional<CanvasShape> laidOutFor_;
  PointerHandler* pressed_ = nullptr;
  Vec2 pressedAt_;
};

// All live canvases of the scene: the query the frame loop asks before giving the pointer to the
// world, and their drawing, lowest sorting order first.
bool CanvasesBlockPointerAt(const Scene& scene, Chess::Game::ScreenPoint screen);
std::vector<const Canvas*> CanvasesInDrawingOrder(const Scene& scene);
const Graphic* TopmostHitAt(const Scene& scene, Vec2 screen);
void DrawCanvases(const Scene& scene, UiPainter& painter);

}  // namespace Runtime::Ui

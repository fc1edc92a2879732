#include "runtime/canvas/canvas.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "runtime/canvas/canvas_group.h"
#include "runtime/canvas/drawn_tree.h"
#include "runtime/canvas/graphic.h"
#include "runtime/canvas/pointer_handler.h"
#include "runtime/canvas/rect_mask.h"
#include "runtime/canvas/relayout.h"
#include "runtime/canvas/rect_transform.h"
#include "runtime/canvas/ui_painter.h"
#include "runtime/scene.h"

namespace Runtime::Ui {
namespace {

// Draws what the walk meets.
struct Drawing {
  UiPainter& painter;
  void Clip(const std::optional<Rect>& clip) { painter.SetClip(clip); }
  void Graphic(const Ui::Graphic& graphic, float opacity, const std::optional<Rect>&) { graphic.Draw(painter, opacity); }
};

// Against the drawing order: the last child drawn is the first one hit.
const Graphic* HitInTree(const SceneObject& object, Vec2 screen) {
  if (!object.ActiveSelf()) return nullptr;
  if (const auto* group = object.GetComponent<CanvasGroup>(); group && !group->blocksPointer) return nullptr;
  // What a mask hides cannot be tapped: a button of the page beside the current one, say.
  if (const auto* mask = object.GetComponent<RectMask>(); mask && mask->Enabled())
    if (const auto* rect = object.GetComponent<RectTransform>(); rect && !rect->ScreenRect().Contains(screen))
      return nullptr;
  for (int i = object.ChildCount() - 1; i >= 0; --i)
    if (const Graphic* hit = HitInTree(object.Child(i), screen)) return hit;
  const auto graphics = object.GetComponents<Graphic>();
  for (int i = graphics.Count() - 1; i >= 0; --i) {
    const Graphic& graphic = graphics[i];
    if (graphic.IsActiveAndEnabled() && graphic.hitTarget && graphic.IsHitAt(screen)) return &graphic;
  }
  return nullptr;
}

// Parents first, so a child's layout sees its parent's new rectangle; hidden parts too, so a panel
// is laid out for the shape before it is shown.
void LayOutTree(SceneObject& object, const CanvasShape& shape) {
  if (auto* relayout = object.GetComponent<Relayout>()) relayout->Apply(shape);
  for (int i = 0; i < object.ChildCount(); ++i) LayOutTree(object.Child(i), shape);
}

// An object counts as being within itself.
bool IsWithin(const SceneObject* object, const SceneObject& root) {
  for (; object; object = object->Parent())
    if (object == &root) return true;
  return false;
}

// The first live handler on the object or above it that passes the test.
template <typename Test>
PointerHandler* HandlerFrom(SceneObject* object, Test test) {
  for (; object; object = object->Parent()) {
    const auto handlers = object->GetComponents<PointerHandler>();
    for (int i = 0; i < handlers.Count(); ++i)
      if (PointerHandler& handler = handlers[i]; handler.IsActiveAndEnabled() && test(handler)) return &handler;
  }
  return nullptr;
}

// A graphic without a handler passes the hit to its nearest ancestor that has one. TakesInput is
// not asked here, so a handler refusing input still absorbs the press instead of letting it reach
// one above.
PointerHandler* HandlerOf(const Graphic& graphic) {
  return HandlerFrom(&graphic.Object(), [](const PointerHandler&) { return true; });
}

// Points a press may wander before it counts as a drag.
constexpr float kDragStart = 10.0f;

}  // namespace

std::vector<const Canvas*> CanvasesInDrawingOrder(const Scene& scene) {
  std::vector<const Canvas*> canvases;
  for (const Canvas* canvas : scene.FindComponents<Canvas>()) canvases.push_back(canvas);
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return canvases;
}

float Canvas::ScaleFactor() const {
  const Camera& camera = GetScene().MainCamera();
  const Vec2 screen = camera.ScreenSize();
  // The reference fits the safe part of the screen: what a notch takes is not room to lay out in.
  const SafeArea& inset = camera.Safe();
  const Vec2 safe{screen.x - inset.left - inset.right, screen.y - inset.top - inset.bottom};
  if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || safe.x <= 0.0f || safe.y <= 0.0f) return 1.0f;
  const bool landscape = screen.x > screen.y;
  const Vec2 reference = landscape ? Vec2{referenceResolution.y, referenceResolution.x} : referenceResolution;
  return std::min(safe.x / reference.x, safe.y / reference.y);
}

Vec2 Canvas::Size() const { return GetScene().MainCamera().ScreenSize() * (1.0f / ScaleFactor()); }

CanvasShape Canvas::Shape() const {
  const Camera& camera = GetScene().MainCamera();
  const float toCanvas = 1.0f / ScaleFactor();
  const Vec2 size = Size();
  const SafeArea& inset = camera.Safe();
  // Insets larger than the screen leave an empty rectangle, never a negative one.
  const float left = std::min(inset.left * toCanvas, size.x);
  const float bottom = std::min(inset.bottom * toCanvas, size.y);
  const Rect safe{left, bottom, std::max(size.x - left - inset.right * toCanvas, 0.0f),
                  std::max(size.y - bottom - inset.top * toCanvas, 0.0f)};
  const Vec2 screen = camera.ScreenSize();
  return {size, safe, screen.x > screen.y};
}

void Canvas::LayOut() {
  const CanvasShape shape = Shape();
  laidOutFor_ = shape;
  LayOutTree(Object(), shape);
}

const Graphic* Canvas::HitAt(Vec2 screen) const {
  if (!IsActiveAndEnabled()) return nullptr;
  return HitInTree(Object(), screen);
}

void Canvas::Draw(UiPainter& painter) const {
  Drawing drawing{painter};
  if (IsActiveAndEnabled()) WalkDrawn(Object(), 1.0f, std::nullopt, drawing);
}

void Canvas::Update() {
  if (laidOutFor_ != Shape()) LayOut();
  if (!input_) return;
  const Chess::Game::ScreenPoint pointer = input_->PointerPosition();
  const Vec2 screen{pointer.x, pointer.y};
  // A pressed control may have been destroyed or disabled since the press.
  if (pressed_) {
    const auto live = GetScene().FindComponents<PointerHandler>();
    if (std::find(live.begin(), live.end(), pressed_) == live.end()) pressed_ = nullptr;
  }
  auto handlerHere = [&]() -> PointerHandler* {
    const Graphic* hit = TopmostHitAt(GetScene(), screen);
    return hit && IsWithin(&hit->Object(), Object()) ? HandlerOf(*hit) : nullptr;
  };
  if (input_->PrimaryWentDown()) {
    PointerHandler* handler = handlerHere();
    pressed_ = handler && handler->TakesInput() ? handler : nullptr;
    pressedAt_ = screen;
    if (pressed_) pressed_->OnPointerDown(screen);
  } else if (pressed_ && input_->PrimaryHeld()) {
    PassDragOn(screen);
    pressed_->OnDrag(screen);
  }
  if (pressed_ && input_->PrimaryWentUp()) {
    PointerHandler* released = std::exchange(pressed_, nullptr);
    released->OnPointerUp(screen);
    if (handlerHere() == released && released->TakesInput()) released->OnPointerClick();
  }
}

void Canvas::PassDragOn(Vec2 screen) {
  // A handler that drags keeps its own press. The limit itself counts as a drag: a move of (6, 8)
  // is exactly 10 and goes on.
  if (pressed_->Drags() || std::hypot(screen.x - pressedAt_.x, screen.y - pressedAt_.y) < kDragStart) return;
  PointerHandler* dragger = HandlerFrom(pressed_->Object().Parent(), [](const PointerHandler& handler) {
    return handler.Drags() && handler.TakesInput();
  });
  if (!dragger) return;
  // The first handler gets its release without a click, so it can drop its pressed state.
  pressed_->OnPointerUp(screen);
  pressed_ = dragger;
  // The dragger starts from the original press point, so the distance already covered counts
  // towards its drag.
  pressed_->OnPointerDown(pressedAt_);
}

bool CanvasesBlockPointerAt(const Scene& scene, Chess::Game::ScreenPoint screen) {
  return TopmostHitAt(scene, {screen.x, screen.y}) != nullptr;
}

const Graphic* TopmostHitAt(const Scene& scene, Vec2 screen) {
  const std::vector<const Canvas*> canvases = CanvasesInDrawingOrder(scene);
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas)
    if (const Graphic* hit = (*canvas)->HitAt(screen)) return hit;
  return nullptr;
}

void DrawCanvases(const Scene& scene, UiPainter& painter) {
  for (const Canvas* canvas : CanvasesInDrawingOrder(scene)) canvas->Draw(painter);
}

}  // namespace Runtime::Ui

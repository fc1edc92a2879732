#include "runtime/canvas/canvas.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "runtime/canvas/canvas_group.h"
#include "runtime/canvas/graphic.h"
#include "runtime/canvas/pointer_handler.h"
#include "runtime/canvas/rect_mask.h"
#include "runtime/canvas/rect_transform.h"
#include "runtime/canvas/ui_painter.h"
#include "runtime/scene.h"

namespace Runtime::Ui {
namespace {

// The screen rectangle a mask on the object leaves of `clip` (none: no clip so far); empty when
// they do not meet.
std::optional<Rect> MaskedClip(const SceneObject& object, const std::optional<Rect>& clip) {
  const auto* mask = object.GetComponent<RectMask>();
  const auto* rect = object.GetComponent<RectTransform>();
  if (!mask || !mask->Enabled() || !rect) return clip;
  Rect masked = rect->ScreenRect();
  if (!clip) return masked;
  const float left = std::max(masked.x, clip->x);
  const float bottom = std::max(masked.y, clip->y);
  const float right = std::min(masked.x + masked.width, clip->x + clip->width);
  const float top = std::min(masked.y + masked.height, clip->y + clip->height);
  return Rect{left, bottom, std::max(right - left, 0.0f), std::max(top - bottom, 0.0f)};
}

void DrawTree(const SceneObject& object, float opacity, const std::optional<Rect>& clip, UiPainter& painter) {
  if (!object.ActiveSelf()) return;
  if (const auto* group = object.GetComponent<CanvasGroup>()) opacity *= group->Opacity();
  // A faded-out panel (a parked screen, a hidden pop-up) costs nothing to draw.
  if (opacity <= 0.0f) return;
  const std::optional<Rect> inner = MaskedClip(object, clip);
  // Wholly masked away (a page strip slid off the screen), nothing of it shows.
  if (inner && (inner->width <= 0.0f || inner->height <= 0.0f)) return;
  if (inner != clip) painter.SetClip(inner);
  const auto graphics = object.GetComponents<Graphic>();
  for (int i = 0; i < graphics.Count(); ++i)
    if (graphics[i].IsActiveAndEnabled()) graphics[i].Draw(painter, opacity);
  for (int i = 0; i < object.ChildCount(); ++i) DrawTree(object.Child(i), opacity, inner, painter);
  if (inner != clip) painter.SetClip(clip);
}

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

PointerHandler* HandlerOf(const Graphic& graphic) {
  return HandlerFrom(&graphic.Object(), [](const PointerHandler&) { return true; });
}

// Points a press may wander before it counts as a drag.
constexpr float kDragStart = 10.0f;

}  // namespace

std::vector<const Canvas*> CanvasesByOrder(const Scene& scene) {
  std::vector<const Canvas*> canvases;
  for (const Canvas* canvas : scene.FindComponents<Canvas>()) canvases.push_back(canvas);
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return canvases;
}

float Canvas::ScaleFactor() const {
  const Vec2 screen = GetScene().MainCamera().ScreenSize();
  if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f) return 1.0f;
  const float byWidth = std::log2(screen.x / referenceResolution.x);
  const float byHeight = std::log2(screen.y / referenceResolution.y);
  return std::exp2(byWidth + (byHeight - byWidth) * std::clamp(matchWidthOrHeight, 0.0f, 1.0f));
}

Vec2 Canvas::Size() const { return GetScene().MainCamera().ScreenSize() * (1.0f / ScaleFactor()); }

const Graphic* Canvas::HitAt(Vec2 screen) const {
  if (!IsActiveAndEnabled()) return nullptr;
  return HitInTree(Object(), screen);
}

void Canvas::Draw(UiPainter& painter) const {
  if (IsActiveAndEnabled()) DrawTree(Object(), 1.0f, std::nullopt, painter);
}

void Canvas::Update() {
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
  if (pressed_->Drags() || std::hypot(screen.x - pressedAt_.x, screen.y - pressedAt_.y) < kDragStart) return;
  PointerHandler* dragger = HandlerFrom(pressed_->Object().Parent(), [](const PointerHandler& handler) {
    return handler.Drags() && handler.TakesInput();
  });
  if (!dragger) return;
  pressed_->OnPointerUp(screen);
  pressed_ = dragger;
  pressed_->OnPointerDown(pressedAt_);
}

bool CanvasesBlockPointerAt(const Scene& scene, Chess::Game::ScreenPoint screen) {
  return TopmostHitAt(scene, {screen.x, screen.y}) != nullptr;
}

const Graphic* TopmostHitAt(const Scene& scene, Vec2 screen) {
  const std::vector<const Canvas*> canvases = CanvasesByOrder(scene);
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas)
    if (const Graphic* hit = (*canvas)->HitAt(screen)) return hit;
  return nullptr;
}

void DrawCanvases(const Scene& scene, UiPainter& painter) {
  for (const Canvas* canvas : CanvasesByOrder(scene)) canvas->Draw(painter);
}

}  // namespace Runtime::Ui

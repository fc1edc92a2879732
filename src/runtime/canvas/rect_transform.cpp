/*
 * Turns anchors, pivot and size delta into a rectangle and into a placement on the screen. Nothing
 * is cached: sizes are worked out from the parent's size and placements by chaining through the
 * parents up to the canvas, so a change to an ancestor takes effect at the next query.
 */
#include "runtime/canvas/rect_transform.h"

#include <algorithm>

#include "runtime/canvas/canvas.h"
#include "runtime/scene_object.h"

namespace Runtime::Ui {

float RectTransform::LocalScale() const { return Object().LocalScale(); }
void RectTransform::SetLocalScale(float scale) { Object().SetLocalScale(scale); }

void RectTransform::Place(Vec2 anchor, Vec2 position, Vec2 size) {
  SetAnchors(anchor, anchor);
  pivot_ = anchor;
  anchoredPosition_ = position;
  sizeDelta_ = size;
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
  SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  pivot_ = {0.5f, 0.5f};
  // In a parent 400 wide, left 20 and right 60 give a size delta of -80 and a shift of -20: the
  // rectangle is 320 wide and runs from 20 to 340.
  anchoredPosition_ = {(left - right) * 0.5f, (bottom - top) * 0.5f};
  sizeDelta_ = {-(left + right), -(bottom + top)};
}

const RectTransform* RectTransform::ParentRect() const {
  SceneObject* parent = Object().Parent();
  // A parent without a RectTransform counts as none, so the chain of rectangles ends there.
  return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::LocalRect() const {
  // The canvas's own rectangle is the screen, from its bottom-left corner.
  if (const Canvas* canvas = Object().GetComponent<Canvas>()) return {0.0f, 0.0f, canvas->Size().x, canvas->Size().y};
  Vec2 size = sizeDelta_;
  if (const RectTransform* parent = ParentRect()) {
    size = size + Scaled(parent->Size(), anchorMax_ - anchorMin_);
  }
  // Insets larger than the parent would give a negative size; it collapses to zero instead.
  size = {std::max(size.x, 0.0f), std::max(size.y, 0.0f)};
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Placement RectTransform::PlacementInParent() const {
  const RectTransform* parent = ParentRect();
  if (!parent) return {anchoredPosition_, LocalScale(), rotation_};
  const Rect outer = parent->LocalRect();
  // The anchors' reference point: between the anchors, as the pivot is between the own edges.
  const Vec2 anchor = anchorMin_ + Scaled(anchorMax_ - anchorMin_, pivot_);
  // The parent's own space has its zero at the parent's pivot, hence the start from outer.Min().
  // With anchors 0 and 1, pivot 0.25 and a parent 400 wide pivoted at its middle, x is -200 + 100
  // plus the anchored position.
  return {outer.Min() + Scaled(outer.Size(), anchor) + anchoredPosition_, LocalScale(), rotation_};
}

Placement RectTransform::ScreenPlacement() const {
  if (const Canvas* canvas = Object().GetComponent<Canvas>()) return canvas->RootPlacement();
  const RectTransform* parent = ParentRect();
  const Placement own = PlacementInParent();
  // The parent's placement comes first and the own one is applied inside it; the order matters
  // once there is scale or rotation.
  return parent ? parent->ScreenPlacement().Then(own) : own;
}

Rect RectTransform::ScreenRect() const {
  const Rect local = LocalRect();
  const Placement placement = ScreenPlacement();
  // All four corners are needed, since under rotation any of them may be the outermost.
  const Vec2 corners[] = {placement.Apply(local.Min()), placement.Apply({local.x + local.width, local.y}),
                          placement.Apply(local.Max()), placement.Apply({local.x, local.y + local.height})};
  Vec2 low = corners[0];
  Vec2 high = corners[0];
  for (const Vec2 corner : corners) {
    low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
    high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
  // The point is taken back into the own space, so a rotated rectangle is tested by its true
  // outline and not by its bounds.
  const Placement placement = ScreenPlacement();
  // Shrunk to nothing (a pop-up zoomed away), it covers no point.
  return placement.scale != 0.0f && LocalRect().Contains(placement.Inverse(screen));
}

}  // namespace Runtime::Ui

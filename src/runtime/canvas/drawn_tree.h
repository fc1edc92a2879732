#pragma once
#include <algorithm>
#include <optional>

#include "runtime/canvas/canvas_group.h"
#include "runtime/canvas/graphic.h"
#include "runtime/canvas/rect_mask.h"
#include "runtime/canvas/rect_transform.h"
#include "runtime/scene_object.h"

namespace Runtime::Ui {

// The screen rectangle a mask on the object leaves of `clip` (none: no clip so far); empty when
// they do not meet.
inline std::optional<Rect> MaskedClip(const SceneObject& object, const std::optional<Rect>& clip) {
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

// Walks a canvas tree as the canvas draws it: parents first, siblings in order, leaving out what is
// inactive, faded out or masked away entirely. The visitor is told each live graphic with the
// opacity it is drawn at and the clip it is drawn in (`Graphic(graphic, opacity, clip)`), and each
// change of clip on the way into a masked subtree and out of it (`Clip(clip)`).
template <typename Visitor>
void WalkDrawn(const SceneObject& object, float opacity, const std::optional<Rect>& clip, Visitor& visitor) {
  if (!object.ActiveSelf()) return;
  if (const auto* group = object.GetComponent<CanvasGroup>()) opacity *= group->Opacity();
  // A faded-out panel (a parked screen, a hidden pop-up) costs nothing to draw.
  if (opacity <= 0.0f) return;
  const std::optional<Rect> inner = MaskedClip(object, clip);
  // Wholly masked away (a page strip slid off the screen), nothing of it shows.
  if (inner && (inner->width <= 0.0f || inner->height <= 0.0f)) return;
  if (inner != clip) visitor.Clip(inner);
  const auto graphics = object.GetComponents<Graphic>();
  for (int i = 0; i < graphics.Count(); ++i)
    if (graphics[i].IsActiveAndEnabled()) visitor.Graphic(graphics[i], opacity, inner);
  for (int i = 0; i < object.ChildCount(); ++i) WalkDrawn(object.Child(i), opacity, inner, visitor);
  if (inner != clip) visitor.Clip(clip);
}

}  // namespace Runtime::Ui

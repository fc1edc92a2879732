#pragma once
#include "runtime/canvas/ui_geometry.h"
#include "runtime/component.h"

namespace Runtime::Ui {

// The rectangle of a UI object, laid out in its parent's rectangle (canvas units, y up).
// The anchors are fractions of the parent's rectangle (0,0 its bottom-left, 1,1 its top-right);
// where they coincide the rectangle has its size delta as its size, where they are apart it
// stretches with the parent and the size delta is added to the anchors' span. The pivot (fractions
// of the own rectangle) is the point that sits at the anchored position, measured from the anchors'
// reference point, and the point it scales and rotates about. The uniform scale is the scene
// object's local scale, so the tweens' ScaleTo works on either.
class RectTransform final : public Copyable<RectTransform> {
 public:
  Vec2 AnchorMin() const { return anchorMin_; }
  Vec2 AnchorMax() const { return anchorMax_; }
  void SetAnchors(Vec2 min, Vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
  }
  Vec2 Pivot() const { return pivot_; }
  void SetPivot(Vec2 pivot) { pivot_ = pivot; }
  Vec2 AnchoredPosition() const { return anchoredPosition_; }
  void SetAnchoredPosition(Vec2 position) { anchoredPosition_ = position; }
  Vec2 SizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vec2 size) { sizeDelta_ = size; }
  float LocalScale() const;
  void SetLocalScale(float scale);
  // Degrees anticlockwise about the pivot.
  float Rotation() const { return rotation_; }
  void SetRotation(float degrees) { rotation_ = degrees; }

  // A fixed-size rectangle: both anchors and the pivot at `anchor`, placed `position` from it.
  void Place(Vec2 anchor, Vec2 position, Vec2 size);
  // Fills the parent but for the insets from its edges.
  void Stretch(float left, float bottom, float right, float top);

  // The rectangle in its own space (the pivot at 0,0), unscaled.
  Rect LocalRect() const;
  Vec2 Size() const { return LocalRect().Size(); }
  // Own space to screen points (bottom-left origin, y up), through the parents and the canvas.
  Placement ScreenPlacement() const;
  // The rectangle on the screen; rotated ones give their bounds.
  Rect ScreenRect() const;
  bool ContainsScreenPoint(Vec2 screen) const;

 private:
  const RectTransform* ParentRect() const;
  Placement PlacementInParent() const;

  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 anchoredPosition_;
  Vec2 sizeDelta_{100.0f, 100.0f};
  float rotation_ = 0.0f;
};

}  // namespace Runtime::Ui

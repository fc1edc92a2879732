#pragma once
#include <vector>

#include "runtime/component.h"
#include "runtime/geometry.h"

namespace Runtime::Ui {

class RectTransform;

struct Padding {
  float left = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
  float bottom = 0.0f;
};

// Places the active children of its object (those with a RectTransform), top to bottom in child
// order, every frame and when enabled; Apply places them at once, for a list just filled.
class LayoutGroup : public Component {
 public:
  Padding padding;
  float spacing = 8.0f;

  virtual void Apply() = 0;
  void OnEnable() override { Apply(); }
  void Update() override { Apply(); }

 protected:
  std::vector<RectTransform*> LaidOutChildren() const;
  // The inner width of the own rectangle, the padding taken off.
  float InnerWidth() const;
};

// Children in a column from the top: stretched to the inner width with `fitWidth`, else centred at
// their own width; each keeps its height.
class VerticalLayout final : public Copyable<VerticalLayout, LayoutGroup> {
 public:
  bool fitWidth = true;
  void Apply() override;
};

// Children in cells of `cellSize`, `columns` to a row, rows from the top, the block centred across.
class GridLayout final : public Copyable<GridLayout, LayoutGroup> {
 public:
  Vec2 cellSize{96.0f, 96.0f};
  int columns = 4;
  // Between rows; `spacing` is between columns.
  float rowSpacing = 8.0f;
  void Apply() override;
};

}  // namespace Runtime::Ui

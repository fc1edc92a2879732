/*
 * Positions child rectangles by rewriting their anchors, pivot, size delta and position on each
 * Apply. Children hang from the parent's top edge, so offsets downwards are negative.
 */
#include "runtime/canvas/layout_group.h"

#include <algorithm>

#include "runtime/canvas/rect_transform.h"
#include "runtime/scene_object.h"

namespace Runtime::Ui {

std::vector<RectTransform*> LayoutGroup::LaidOutChildren() const {
  std::vector<RectTransform*> children;
  for (int i = 0; i < Object().ChildCount(); ++i) {
    SceneObject& child = Object().Child(i);
    if (auto* rect = child.GetComponent<RectTransform>(); rect && child.ActiveSelf()) children.push_back(rect);
  }
  return children;
}

float LayoutGroup::InnerWidth() const {
  const auto* own = Object().GetComponent<RectTransform>();
  return own ? own->Size().x - padding.left - padding.right : 0.0f;
}

void VerticalLayout::Apply() {
  float top = padding.top;
  for (RectTransform* child : LaidOutChildren()) {
    // Read before the anchors change, because Size() depends on them; a child stretched in height
    // would otherwise lose its height.
    const Vec2 size = child->Size();
    const float height = size.y;
    if (fitWidth) {
      child->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
      child->SetSizeDelta({-(padding.left + padding.right), height});
    } else {
      child->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
      child->SetSizeDelta(size);
    }
    child->SetPivot({0.5f, 1.0f});
    // Half the padding difference recentres the child: left 10 and right 30 shift it by -10.
    child->SetAnchoredPosition({(padding.left - padding.right) * 0.5f, -top});
    top += height + spacing;
  }
}

void GridLayout::Apply() {
  // At least one column, which keeps the division by perRow below valid.
  const int perRow = std::max(columns, 1);
  const float blockWidth = static_cast<float>(perRow) * cellSize.x + static_cast<float>(perRow - 1) * spacing;
  // Four cells of 96 with spacing 8 make a block of 408; in an inner width of 500 it starts 46 in,
  // and column 1 has its centre at 46 + 104 + 48 = 198.
  const float left = padding.left + (InnerWidth() - blockWidth) * 0.5f;
  int index = 0;
  for (RectTransform* child : LaidOutChildren()) {
    const int row = index / perRow;
    const int column = index % perRow;
    child->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    child->SetPivot({0.5f, 0.5f});
    child->SetSizeDelta(cellSize);
    child->SetAnchoredPosition({left + static_cast<float>(column) * (cellSize.x + spacing) + cellSize.x * 0.5f,
                                -(padding.top + static_cast<float>(row) * (cellSize.y + rowSpacing) + cellSize.y * 0.5f)});
    ++index;
  }
}

}  // namespace Runtime::Ui

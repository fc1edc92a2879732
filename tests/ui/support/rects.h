#pragma once
#include "runtime/canvas/ui_geometry.h"

namespace Kora::Testing {

// Within a hundredth of a unit, as a layout's sums of lengths come out.
inline bool Inside(const Runtime::Ui::Rect& inner, const Runtime::Ui::Rect& outer) {
  return inner.x >= outer.x - 0.01f && inner.y >= outer.y - 0.01f &&
         inner.x + inner.width <= outer.x + outer.width + 0.01f && inner.y + inner.height <= outer.y + outer.height + 0.01f;
}

// Sharing more than an edge.
inline bool Overlap(const Runtime::Ui::Rect& a, const Runtime::Ui::Rect& b) {
  return a.x + a.width > b.x + 0.01f && b.x + b.width > a.x + 0.01f && a.y + a.height > b.y + 0.01f &&
         b.y + b.height > a.y + 0.01f;
}

}  // namespace Kora::Testing

#include "ui/widgets/page_screen_layout.h"

#include <algorithm>
#include <utility>

#include "ui/widgets/screen_layout.h"

namespace Kora::Widgets {
namespace {

// The reference canvas's height, which the authored rows are measured down from.
constexpr float kReferenceHeight = 960.0f;
constexpr int kButtonsPerPage = 20;
// Beside the page field: the word "page" before it, the page count after it.
constexpr float kSideWidth = 64.0f;

float Top(const Rect& rect) { return rect.y + rect.height; }

Rect Centred(float x, float y, float width, float height) { return {x - width * 0.5f, y - height * 0.5f, width, height}; }

// The row of the page field, centred on (x, y): "page [ 3 ] [Go] /8".
void JumpRow(const PageGridLayout& l, float x, float y, PageScreenRects& out) {
  const float width = kSideWidth + l.fieldWidth + l.goWidth + kSideWidth + 3.0f * l.rowGap;
  float left = x - width * 0.5f;
  auto next = [&](float w) {
    const Rect rect{left, y - l.rowHeight * 0.5f, w, l.rowHeight};
    left += w + l.rowGap;
    return rect;
  };
  out.pageLabel = next(kSideWidth);
  out.field = next(l.fieldWidth);
  out.go = next(l.goWidth);
  out.pageCount = next(kSideWidth);
}

float JumpRowWidth(const PageGridLayout& l) { return 2.0f * kSideWidth + l.fieldWidth + l.goWidth + 3.0f * l.rowGap; }

// The grid of `columns` in the room between `top` and `bottom` (y up) and `width` across: its
// scale, and its top with the spare room beyond the gaps shared evenly above and below.
struct GridPlace {
  float scale;
  float top;
};
GridPlace FitGrid(const PageGridLayout& l, int columns, float width, float top, float bottom, float gapAbove,
                  float gapBelow) {
  const int rows = (kButtonsPerPage + columns - 1) / columns;
  const float gridWidth = static_cast<float>(columns) * l.cellSize + static_cast<float>(columns - 1) * l.cellSpacing;
  const float gridHeight = static_cast<float>(rows) * l.cellSize + static_cast<float>(rows - 1) * l.cellSpacing;
  const float room = top - bottom - gapAbove - gapBelow;
  const float scale = std::clamp(std::min(room / gridHeight, width / gridWidth), 0.0f, 1.0f);
  const float spare = std::max(room - gridHeight * scale, 0.0f);
  return {scale, top - gapAbove - spare * 0.5f};
}

float GridHeight(const PageGridLayout& l, int columns, float scale) {
  const int rows = (kButtonsPerPage + columns - 1) / columns;
  return (static_cast<float>(rows) * l.cellSize + static_cast<float>(rows - 1) * l.cellSpacing) * scale;
}

float GridWidth(const PageGridLayout& l, int columns, float scale) {
  return (static_cast<float>(columns) * l.cellSize + static_cast<float>(columns - 1) * l.cellSpacing) * scale;
}

PageScreenRects Standing(const PageGridLayout& l, const PageScreenRows& rows, const Rect& safe) {
  PageScreenRects out;
  const float top = Top(safe);
  const float middle = safe.x + safe.width * 0.5f;
  out.title = {safe.x, top - l.titleCentre - 28.0f, safe.width, 56.0f};
  const float arrowsY = top - l.arrowsCentre;
  out.previous = {safe.x + l.margin, arrowsY - l.arrowSize * 0.5f, l.arrowSize, l.arrowSize};
  out.next = {safe.x + safe.width - l.margin - l.arrowSize, out.previous.y, l.arrowSize, l.arrowSize};
  const float rangeLeft = l.margin + l.arrowSize;
  out.range = {safe.x + rangeLeft, arrowsY - l.rowHeight * 0.5f, std::max(safe.width - 2.0f * rangeLeft, 0.0f), l.rowHeight};

  // The rows along the bottom keep their distance from the bottom edge of the reference.
  const float jumpY = safe.y + kReferenceHeight - rows.jumpCentre;
  JumpRow(l, middle, jumpY, out);
  float rowsTop = Top(out.field);
  if (rows.todayCentre > 0.0f) {
    out.today = Centred(middle, safe.y + kReferenceHeight - rows.todayCentre, safe.width - 2.0f * l.margin,
                        rows.todayHeight);
    rowsTop = Top(out.today);
  }
  // The authored gaps of the reference: above the grid from the arrows, under it to the rows.
  const float arrowsBottom = arrowsY - l.arrowSize * 0.5f;
  const float gapAbove = l.gridTop - (l.arrowsCentre + l.arrowSize * 0.5f);
  const float referenceRowsTop = rows.todayCentre > 0.0f ? rows.todayCentre - rows.todayHeight * 0.5f
                                                         : rows.jumpCentre - l.rowHeight * 0.5f;
  const float gapBelow = referenceRowsTop - (l.gridTop + GridHeight(l, l.columns, 1.0f));
  const GridPlace grid = FitGrid(l, l.columns, safe.width - 2.0f * l.margin, arrowsBottom, rowsTop,
                                 std::max(gapAbove, 0.0f), std::max(gapBelow, 0.0f));
  out.columns = l.columns;
  out.gridScale = grid.scale;
  out.pages = {safe.x, grid.top - GridHeight(l, l.columns, grid.scale), safe.width, GridHeight(l, l.columns, grid.scale)};
  return out;
}

PageScreenRects Lying(const PageGridLayout& l, const PageScreenRows& rows, const Rect& safe) {
  PageScreenRects out;
  out.landscape = true;
  const float top = Top(safe);
  const float middle = safe.x + safe.width * 0.5f;
  const float titleY = top - l.titleCentre;
  out.title = {safe.x, titleY - 28.0f, safe.width, 56.0f};
  out.range = Centred(middle, titleY, 240.0f, l.rowHeight);

  // The bottom row: today's line and the page field side by side, centred together.
  const float rowY = safe.y + l.margin + l.rowHeight * 0.5f;
  const float jumpWidth = JumpRowWidth(l);
  const bool today = rows.todayCentre > 0.0f;
  const float both = jumpWidth + (today ? rows.todayWidth + l.margin : 0.0f);
  if (today) out.today = Centred(middle - both * 0.5f + rows.todayWidth * 0.5f, rowY, rows.todayWidth, rows.todayHeight);
  JumpRow(l, middle + both * 0.5f - jumpWidth * 0.5f, rowY, out);

  // Five columns of four, the arrows beside them.
  const int columns = (l.columns == 4) ? 5 : l.columns;
  const float titleBottom = titleY - 28.0f;
  const float sides = 2.0f * (l.margin + l.arrowSize + l.rowGap);
  const GridPlace grid = FitGrid(l, columns, safe.width - sides, titleBottom, Top(out.field), l.rowGap, l.rowGap);
  out.columns = columns;
  out.gridScale = grid.scale;
  const float height = GridHeight(l, columns, grid.scale);
  out.pages = {safe.x, grid.top - height, safe.width, height};
  const float arrowY = out.pages.y + height * 0.5f;
  const float gridHalf = GridWidth(l, columns, grid.scale) * 0.5f;
  out.previous = Centred(middle - gridHalf - l.rowGap - l.arrowSize * 0.5f, arrowY, l.arrowSize, l.arrowSize);
  out.next = Centred(middle + gridHalf + l.rowGap + l.arrowSize * 0.5f, arrowY, l.arrowSize, l.arrowSize);
  return out;
}

}  // namespace

PageScreenRects LayOutPageScreen(const PageGridLayout& layout, const PageScreenRows& rows, const CanvasShape& shape) {
  return shape.landscape ? Lying(layout, rows, shape.safe) : Standing(layout, rows, shape.safe);
}

void PlacePageStrip(Runtime::SceneObject& strip, const PageScreenRects& rects) {
  const std::pair<const char*, const Rect*> parts[] = {
      {"Pages", &rects.pages}, {"Previous", &rects.previous}, {"Next", &rects.next}, {"Range", &rects.range},
      {"Page", &rects.pageLabel}, {"PageNumber", &rects.field}, {"Go", &rects.go}, {"PageCount", &rects.pageCount}};
  for (const auto& [name, rect] : parts)
    if (Runtime::SceneObject* part = strip.FindChild(name)) PlaceRect(*part, *rect);
}

}  // namespace Kora::Widgets

#pragma once
#include "runtime/canvas/canvas.h"
#include "runtime/scene_object.h"
#include "ui/widgets/page_grid_look.h"
#include "ui/widgets/screen_layout.h"

namespace Kora::Widgets {

// Where the parts of a screen of numbered buttons in pages go (the level pages, the challenge
// calendar), in canvas units inside the safe rectangle. Standing: the title row, the row of the
// page arrows with the page's range between them, the grid of `columns` by 20 / columns buttons,
// and along the bottom the row of the page field (with, for the calendar, today's line over it).
// Lying: the title row holds the range too, the arrows stand on either side of a grid of the other
// shape (five columns of four), and the bottom row holds today's line beside the page field. The
// grid is drawn at `gridScale` (at most 1, the authored size) where the room is short; the spare
// room is shared evenly above and below it beyond the authored gaps.
struct PageScreenRects {
  Rect title;
  Rect range;
  Rect previous;
  Rect next;
  // The strip of pages: the safe width across, the grid's height.
  Rect pages;
  float gridScale = 1.0f;
  int columns = 4;
  // The page label, the field, the button and the page count, side by side.
  Rect pageLabel;
  Rect field;
  Rect go;
  Rect pageCount;
  // Empty when there is no line for today.
  Rect today;
  bool landscape = false;
};

struct PageScreenRows {
  // From the reference's top: the page field's row, and today's line (none when 0).
  float jumpCentre = 872.0f;
  float todayCentre = 0.0f;
  float todayHeight = 40.0f;
  float todayWidth = 280.0f;
};

PageScreenRects LayOutPageScreen(const PageGridLayout& layout, const PageScreenRows& rows, const CanvasShape& shape);

// Places the parts of a page strip (an object filling the screen) by their names: "Pages",
// "Previous", "Next", "Range", "Page", "PageNumber", "Go" and "PageCount"; a part it lacks is
// left out.
void PlacePageStrip(Runtime::SceneObject& strip, const PageScreenRects& rects);

}  // namespace Kora::Widgets

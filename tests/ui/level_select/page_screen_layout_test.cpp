/*
 * Lays out the paged screens on several canvas shapes and checks that their parts stay within the
 * safe area and clear of one another. ExpectSound holds these checks for both the level pages and
 * the calendar, which differ in their look and in the rows they pass. Rectangles are measured from
 * the bottom of the canvas upwards.
 */
#include "ui/widgets/page_screen_layout.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "ui/challenge/challenge_look.h"
#include "ui/level_select/level_select_look.h"
#include "ui/support/rects.h"

namespace Kora::Widgets {
namespace {

using Kora::Testing::Inside;
using Kora::Testing::Overlap;

// A canvas shape with the layout expected on it. A scale of 0 means that no exact value is
// expected, just one above the lower limit in ExpectSound.
struct Case {
  const char* name;
  CanvasShape shape;
  int columns;
  float scale;
};

// Standing the authored grid fits; lying, five columns of four, drawn smaller to fit the height.
const Case kCases[] = {
    {"9:16 phone", {{540, 960}, {0, 0, 540, 960}, false}, 4, 1.0f},
    {"9:19.5 phone", {{540, 1169}, {0, 0, 540, 1169}, false}, 4, 1.0f},
    {"tablet", {{720, 960}, {0, 0, 720, 960}, false}, 4, 1.0f},
    {"16:9 lying", {{960, 540}, {0, 0, 960, 540}, true}, 5, 0.0f},
    {"turned notched phone", {{1235, 571}, {69, 31, 1098, 540}, true}, 5, 0.0f},
};

// The grid's own block inside the strip of pages, centred across it.
Rect Grid(const PageGridLayout& l, const PageScreenRects& rects) {
  // A row has one gap fewer than it has cells, so four columns span four cells and three gaps, and
  // the scale shrinks both alike.
  const float width = (static_cast<float>(rects.columns) * l.cellSize + static_cast<float>(rects.columns - 1) * l.cellSpacing) *
                      rects.gridScale;
  return {rects.pages.x + (rects.pages.width - width) * 0.5f, rects.pages.y, width, rects.pages.height};
}

// The checks are expectations and not assertions, so one run reports each failing shape and pair,
// with the shape's name from the trace.
void ExpectSound(const PageGridLayout& l, const PageScreenRows& rows) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const PageScreenRects rects = LayOutPageScreen(l, rows, c.shape);
    EXPECT_EQ(rects.columns, c.columns);
    if (c.scale > 0.0f)
      EXPECT_FLOAT_EQ(rects.gridScale, c.scale);
    else
      EXPECT_GT(rects.gridScale, 0.6f) << "the buttons stay large enough to tap and read";
    const std::vector<std::pair<const char*, Rect>> parts{
        {"range", rects.range}, {"previous", rects.previous}, {"next", rects.next}, {"grid", Grid(l, rects)},
        {"page", rects.pageLabel}, {"field", rects.field},   {"go", rects.go},     {"count", rects.pageCount},
        {"today", rects.today}};
    for (std::size_t i = 0; i < parts.size(); ++i) {
      // A part without width counts as absent from this screen and needs no place.
      if (parts[i].second.width <= 0.0f) continue;
      EXPECT_TRUE(Inside(parts[i].second, c.shape.safe)) << parts[i].first;
      for (std::size_t j = i + 1; j < parts.size(); ++j)
        EXPECT_FALSE(Overlap(parts[i].second, parts[j].second)) << parts[i].first << " and " << parts[j].first;
    }
  }
}

TEST(PageScreenLayout, TheLevelPagesFitEveryShape) {
  const LevelSelectLook look = LoadLevelSelectLook();
  ExpectSound(look.layout, {look.layout.jumpCentre});
  // On the reference the grid stands where the look puts it.
  const PageScreenRects reference = LayOutPageScreen(look.layout, {look.layout.jumpCentre}, kCases[0].shape);
  // The look gives gridTop as a distance down from the top edge, while the rectangle's upper edge
  // is y plus height, so the height of 960 turns one into the other.
  EXPECT_FLOAT_EQ(960.0f - (reference.pages.y + reference.pages.height), look.layout.gridTop);
}

// The calendar passes a second row centre, so today's line has to find room beside the parts that
// the level pages have too.
TEST(PageScreenLayout, TheCalendarFitsEveryShapeWithTodaysLine) {
  const ChallengeLook look = LoadChallengeLook();
  ExpectSound(look.layout, {look.layout.jumpCentre, look.layout.todayCentre});
}

}  // namespace
}  // namespace Kora::Widgets

/*
 * Fills the lengths and words of a paged grid from the "layout" and "texts" sections, each key
 * named like its field.
 */
#include "ui/widgets/page_grid_look.h"

namespace Kora::Widgets {

void ReadPageGrid(Fields& layout, PageGridLayout& grid) {
  Each<float>(layout, Length,
              {{"margin", &grid.margin}, {"titleCentre", &grid.titleCentre}, {"arrowsCentre", &grid.arrowsCentre},
               {"arrowSize", &grid.arrowSize}, {"gridTop", &grid.gridTop}, {"cellSize", &grid.cellSize},
               {"cellSpacing", &grid.cellSpacing}, {"buttonRadius", &grid.buttonRadius},
               {"fieldWidth", &grid.fieldWidth}, {"goWidth", &grid.goWidth}, {"rowHeight", &grid.rowHeight},
               {"rowGap", &grid.rowGap}});
  // Read apart from the lengths because it is an int with its own range; the minimum of 1 rules
  // out a grid without columns.
  layout.Number("columns", grid.columns, 1, 12);
}

void ReadPageJump(Fields& texts, PageJumpTexts& jump) {
  texts.Text("pageLabel", jump.pageLabel);
  texts.Text("go", jump.go);
}

}  // namespace Kora::Widgets

/*
 * Copies the grid's lengths and the page field's words from their JSON sections over the defaults
 * already in the structs, and rejects an unusable column count.
 */
#include "ui/widgets/page_grid_look.h"

namespace Kora::Widgets {

void ReadPageGrid(const Json& layout, PageGridLayout& grid) {
  ReadEach<float>(layout, {{"margin", &grid.margin}, {"titleCentre", &grid.titleCentre},
                           {"arrowsCentre", &grid.arrowsCentre}, {"arrowSize", &grid.arrowSize},
                           {"gridTop", &grid.gridTop}, {"cellSize", &grid.cellSize},
                           {"cellSpacing", &grid.cellSpacing}, {"buttonRadius", &grid.buttonRadius},
                           {"fieldWidth", &grid.fieldWidth}, {"goWidth", &grid.goWidth},
                           {"rowHeight", &grid.rowHeight}, {"rowGap", &grid.rowGap}});
  Read(layout, "columns", grid.columns);
  // Checked after the read, so it covers the default as well; 0 or -1 throws, and under LoadLook
  // the whole look then falls back.
  if (grid.columns < 1) throw MalformedLook("\"columns\" must be at least 1");
}

void ReadPageJump(const Json& texts, PageJumpTexts& jump) {
  Read(texts, "pageLabel", jump.pageLabel);
  Read(texts, "go", jump.go);
}

}  // namespace Kora::Widgets

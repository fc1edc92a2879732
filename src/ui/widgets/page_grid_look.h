#pragma once
#include <string>

#include "ui/widgets/look_fields.h"

namespace Kora::Widgets {

// The lengths of a screen of numbered buttons in pages (the level pages, the challenge calendar):
// the title, the row of the page arrows and the page's range, the grid, and the row of the page
// field, its button and the page count. Canvas units of the 540×960 reference.
struct PageGridLayout {
  float margin = 24.0f;
  float titleCentre = 56.0f;
  float arrowsCentre = 128.0f;
  float arrowSize = 56.0f;
  float gridTop = 176.0f;
  float cellSize = 108.0f;
  float cellSpacing = 20.0f;
  int columns = 4;
  float buttonRadius = 16.0f;
  float fieldWidth = 96.0f;
  float goWidth = 88.0f;
  float rowHeight = 56.0f;
  float rowGap = 12.0f;
};

// The words of the page field's row.
struct PageJumpTexts {
  std::string pageLabel = "page";
  std::string go = "Go";
};

// The grid's keys of a "layout" section, and the row's keys of a "texts" section.
void ReadPageGrid(Fields& layout, PageGridLayout& grid);
void ReadPageJump(Fields& texts, PageJumpTexts& jump);

}  // namespace Kora::Widgets

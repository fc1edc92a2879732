#include "ui/level_select/bkm_levels_panel.h"

#include <string>

#include "runtime/canvas/page_scroll_view.h"
#include "ui/level_select/level_screen.h"

namespace Kora {

BKMLevelsPanel::BKMLevelsPanel(Runtime::Ui::PageScrollView& view, Runtime::SceneObject& pool, PageGrid pageGrid) {
  layout = &view;
  Container = &pool;
  grid = pageGrid;
}

void BKMLevelsPanel::setUpPages(int btns) {
  ButtonsCount = btns;
  DestroyPages();
  BuildPages(btns);
  PageCount_ = btns > 0 ? static_cast<int>(Pages.size()) : 0;
  Object().SetActive(true);
}

void BKMLevelsPanel::Init() { layout->SnapToPage(0); }

void BKMLevelsPanel::addButtonsToPage(int pageIndex, ButtonRow& row) {
  if (pageIndex < 0 || pageIndex >= PageCount()) {
    Park(row);
    return;
  }
  for (int i = 0; i < static_cast<int>(row.size()); ++i) {
    LevelBtn& button = *row[i];
    if (!PutOnPage(button, pageIndex, i)) continue;
    const int level = levelScreen->BookmarkedLevel(pageIndex * buttonsPerPage + i);
    button.Object().SetName(std::to_string(level));
    button.setNumtext(level + 1);
    LevelBtnState state = levelScreen->StateOf(level);
    state.locked = false;
    button.setUp(state);
  }
}

void BKMLevelsPanel::TearDown() {
  levelScreen->resetAllButtons();
  DestroyPages();
  PageCount_ = 0;
  Object().SetActive(false);
}

}  // namespace Kora

/*
 * Shows one group's bookmarks as pages: setUpPages builds them, Init goes to the first, EntryAt
 * turns a place in the bookmark list into a level index, and StateAt gives that level's look.
 */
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

int BKMLevelsPanel::EntryAt(int index) const { return levelScreen->BookmarkedLevel(index); }

LevelBtnState BKMLevelsPanel::StateAt(int level) const {
  LevelBtnState state = levelScreen->StateOf(level);
  state.locked = false;
  return state;
}

void BKMLevelsPanel::TearDown() {
  // The buttons leave the pages first, because the screen keeps pointers to them for reuse.
  levelScreen->resetAllButtons();
  DestroyPages();
  PageCount_ = 0;
  Object().SetActive(false);
}

}  // namespace Kora

#pragma once
#include <vector>

#include "runtime/component.h"
#include "runtime/scene_object.h"
#include "ui/level_select/level_btn.h"

namespace Runtime::Ui {
class PageScrollView;
}

namespace Kora {

// Where the buttons of a page sit: cells of `cellSize`, `columns` to a row from the top left, the
// block centred across the page. The buttons are built at `cellSize` and drawn at `scale`, with the
// spacing scaled alike, where the layout has less room than the authored grid takes.
struct PageGrid {
  float cellSize = 108.0f;
  float spacing = 20.0f;
  int columns = 4;
  float scale = 1.0f;
};

using ButtonRow = std::vector<LevelBtn*>;

// A horizontal strip of empty pages (one per `buttonsPerPage` entries) that the level screen's pool
// of button rows is moved across: a row is put on a page, re-labelled, or parked in `Container`.
class PageStrip : public Runtime::Component {
 public:
  // The page-snapping view the strip scrolls in; its "Content" is the pages' parent.
  Runtime::Ui::PageScrollView* layout = nullptr;
  // Where pool buttons wait while they are on no page.
  Runtime::SceneObject* Container = nullptr;
  PageGrid grid;
  int buttonsPerPage = 20;
  // Entries on a partly filled last page; 0 when the last page is full.
  int buttonsOnLastPage = 0;
  std::vector<Runtime::SceneObject*> Pages;

  virtual int PageCount() const { return static_cast<int>(Pages.size()); }
  // Fills page p from the row; a page outside the strip parks the row instead, so no button is
  // left showing a page it no longer belongs to.
  void addButtonsToPage(int pageIndex, ButtonRow& row);
  // The buttons of the row back to `Container`.
  void Park(ButtonRow& row) const;
  // The grid changed (the canvas changed shape): every button on a page to its new cell.
  void PlaceButtons() const;

 protected:
  // `entries` pages' worth of empty pages under the view's content (at least one page).
  void BuildPages(int entries);
  void DestroyPages();
  // The level shown by entry `index` of the strip (the strip's p × 20 + i-th button), and its state.
  virtual int EntryAt(int index) const = 0;
  virtual LevelBtnState StateAt(int level) const = 0;

 private:
  // Button i of the row on page p at its cell, or deactivated when the last page has no entry i.
  // False when it was deactivated.
  bool PutOnPage(LevelBtn& button, int pageIndex, int i) const;
  // Cell i of the grid, from the top of its page.
  void PutInCell(Runtime::SceneObject& button, int i) const;
};

}  // namespace Kora

#include "ui/level_select/page_strip.h"

#include <string>

#include "runtime/canvas/page_scroll_view.h"
#include "runtime/canvas/ui_object.h"
#include "runtime/scene.h"

namespace Kora {

void PageStrip::Park(ButtonRow& row) const {
  for (LevelBtn* button : row) button->Object().SetParent(Container);
}

void PageStrip::addButtonsToPage(int pageIndex, ButtonRow& row) {
  if (pageIndex < 0 || pageIndex >= PageCount()) {
    Park(row);
    return;
  }
  for (int i = 0; i < static_cast<int>(row.size()); ++i) {
    LevelBtn& button = *row[i];
    if (!PutOnPage(button, pageIndex, i)) continue;
    // Button 3 of page 2 is entry 43; where EntryAt returns its index unchanged, the object is
    // named "43" and labelled 44.
    const int level = EntryAt(pageIndex * buttonsPerPage + i);
    button.Object().SetName(std::to_string(level));
    button.setNumtext(level + 1);
    button.setUp(StateAt(level));
  }
}

void PageStrip::BuildPages(int entries) {
  Runtime::SceneObject* content = layout->Object().FindChild("Content");
  // Rounds up: 45 entries at 20 per page give 64 / 20 = 3 pages, with 5 entries on the last.
  const int pages = entries > 0 ? (entries + buttonsPerPage - 1) / buttonsPerPage : 1;
  buttonsOnLastPage = entries % buttonsPerPage;
  for (int p = 0; p < pages; ++p)
    Pages.push_back(&Runtime::Ui::CreateUiObject(GetScene(), "Page " + std::to_string(p + 1), *content).Object());
}

void PageStrip::DestroyPages() {
  // Inactive at once: a page destroyed at the end of the frame must not count as a page meanwhile.
  for (Runtime::SceneObject* page : Pages) {
    page->SetActive(false);
    GetScene().Destroy(*page);
  }
  Pages.clear();
}

bool PageStrip::PutOnPage(LevelBtn& button, int pageIndex, int i) const {
  Runtime::SceneObject& object = button.Object();
  if (pageIndex == PageCount() - 1 && buttonsOnLastPage > 0 && i >= buttonsOnLastPage) {
    if (object.ActiveSelf()) object.SetActive(false);
    return false;
  }
  if (!object.ActiveSelf()) object.SetActive(true);
  object.SetParent(Pages[pageIndex]);
  PutInCell(object, i);
  return true;
}

void PageStrip::PutInCell(Runtime::SceneObject& object, int i) const {
  const float step = (grid.cellSize + grid.spacing) * grid.scale;
  const int column = i % grid.columns;
  const int line = i / grid.columns;
  // The block of columns centred across the page, rows from its top.
  const float blockWidth = static_cast<float>(grid.columns) * step - grid.spacing * grid.scale;
  auto* rect = object.GetComponent<Runtime::Ui::RectTransform>();
  rect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
  rect->SetPivot({0.0f, 1.0f});
  rect->SetSizeDelta({grid.cellSize, grid.cellSize});
  rect->SetLocalScale(grid.scale);
  rect->SetAnchoredPosition({-blockWidth / 2.0f + static_cast<float>(column) * step, -static_cast<float>(line) * step});
}

void PageStrip::PlaceButtons() const {
  // A row is put on a page in its order, so a button's place among the page's active children is its
  // cell (a button left out of a short last page is inactive wherever it waits).
  for (Runtime::SceneObject* page : Pages) {
    int cell = 0;
    for (int i = 0; i < page->ChildCount(); ++i)
      if (page->Child(i).ActiveSelf()) PutInCell(page->Child(i), cell++);
  }
}

}  // namespace Kora

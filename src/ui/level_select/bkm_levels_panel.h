#pragma once
#include "ui/level_select/page_strip.h"

namespace Kora {

class LevelScreen;

// The page strip of one group's bookmarks, rebuilt on every entry in bookmark mode: one page per 20
// bookmarks (a single empty page when there are none), torn down when the strip is disabled.
// Bookmarked levels are never locked.
class BKMLevelsPanel final : public PageStrip {
 public:
  BKMLevelsPanel(Runtime::Ui::PageScrollView& view, Runtime::SceneObject& pool, PageGrid pageGrid);

  // Set by the screen when it is made.
  LevelScreen* levelScreen = nullptr;
  // Bookmarks of the group.
  int ButtonsCount = 0;
  // 0 when there are no bookmarks, though one empty page stands.
  int PageCount_ = 0;

  int PageCount() const override { return PageCount_; }
  // Pages for `btns` bookmarks; the strip is activated.
  void setUpPages(int btns);
  void Init();

  // Leaving bookmark mode: every pool button back to the pool, the pages gone, the strip inactive.
  void TearDown();

 private:
  int EntryAt(int index) const override;
  LevelBtnState StateAt(int level) const override;
};

}  // namespace Kora

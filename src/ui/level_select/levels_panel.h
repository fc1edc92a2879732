#pragma once
#include <string>

#include "runtime/canvas/button.h"
#include "runtime/canvas/canvas_group.h"
#include "runtime/canvas/digits_field.h"
#include "runtime/canvas/text.h"
#include "ui/level_select/page_arrows.h"
#include "ui/level_select/page_strip.h"

namespace Kora {

// What a page strip of levels (or of challenges) asks of the screen that owns it.
class LevelPagesOwner {
 public:
  virtual ~LevelPagesOwner() = default;
  // Entries of the strip's group: levels, or challenges on the calendar.
  virtual int LevelCount(int group) const = 0;
  // The state to show on the button of entry `index`.
  virtual LevelBtnState StateOf(int index) const = 0;
  // The strip was sent to the page: fill around it.
  virtual void OnJump(int page) = 0;
};

// The page strip of one group. Its object is named with a word, a blank and the group's number from
// 1 ("Mate 3" is group index 2). Set up when it starts: one page per 20 levels, "/8" beside the page
// field, and the strip hidden until the level screen shows it.
class LevelsPanel final : public PageStrip {
 public:
  struct Parts {
    Runtime::Ui::PageScrollView* layout = nullptr;
    Runtime::SceneObject* Container = nullptr;
    PageArrows* arrows = nullptr;
    Runtime::Ui::Button* jumpToButton = nullptr;
    Runtime::Ui::DigitsField* jumpToVal = nullptr;
    Runtime::Ui::Text* pageCountText = nullptr;
    // The levels of the page shown, between the arrows.
    Runtime::Ui::Text* rangeText = nullptr;
    Runtime::Ui::CanvasGroup* group = nullptr;
  };

  LevelsPanel(Parts parts, PageGrid pageGrid, std::string rangePrefix);

  // The screen whose pages these are; set before the strip's first frame.
  LevelPagesOwner* owner = nullptr;
  Runtime::Ui::Button* const jumpToButton;
  Runtime::Ui::DigitsField* const jumpToVal;
  Runtime::Ui::Text* const pageCountText;
  Runtime::Ui::CanvasGroup* const group;

  int Group() const { return group_; }

  // Builds the pages once; the level screen may ask for them before the strip's first frame.
  void Start() override;
  // Not going back: the strip snaps to page 0 at once.
  void Init(bool isback);
  // The arrows and the range caption for the page now shown.
  void ShowPage(int page);
  // The page number typed in the field: empty, 0, or past the last page does nothing.
  void JumpTo();
  void JumpToPage(int index);
  void Activate(bool state);

 private:
  int EntryAt(int index) const override { return index; }
  LevelBtnState StateAt(int level) const override { return owner->StateOf(level); }

  PageArrows* arrows_;
  Runtime::Ui::Text* rangeText_;
  std::string rangePrefix_;
  int group_ = 0;
  int levels_ = 0;
  bool built_ = false;
};

}  // namespace Kora

/*
 * Runs the page strip of one group of levels. Start reads the group from the object's name, asks
 * the owner for the number of levels and builds the pages; a typed page number then goes through
 * JumpTo to JumpToPage, which turns the view and tells the owner to fill around it.
 */
#include "ui/level_select/levels_panel.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "runtime/canvas/page_scroll_view.h"

namespace Kora {

LevelsPanel::LevelsPanel(Parts parts, PageGrid pageGrid, std::string rangePrefix)
    : jumpToButton(parts.jumpToButton), jumpToVal(parts.jumpToVal), pageCountText(parts.pageCountText),
      group(parts.group), arrows_(parts.arrows), rangeText_(parts.rangeText),
      rangePrefix_(std::move(rangePrefix)) {
  layout = parts.layout;
  Container = parts.Container;
  grid = pageGrid;
}

void LevelsPanel::Start() {
  // Init and the component's own start both come here, so the guard prevents a second set of pages
  // and listeners.
  if (built_) return;
  built_ = true;
  const std::string& name = Object().Name();
  // The name must end in a number, as std::stoi throws without one.
  group_ = std::stoi(name.substr(name.rfind(' ') + 1)) - 1;
  levels_ = owner->LevelCount(group_);
  BuildPages(levels_);
  pageCountText->text = "/" + std::to_string(PageCount());
  jumpToButton->onClick.Add([this] { JumpTo(); });
  jumpToVal->onSubmit.Add([this](const std::string&) { JumpTo(); });
  Activate(false);
}

void LevelsPanel::Init(bool isback) {
  Start();
  if (!isback) layout->SnapToPage(0);
}

void LevelsPanel::ShowPage(int page) {
  arrows_->ShowFor(page, PageCount());
  // The field offers the page shown until a number is typed.
  jumpToVal->placeholder = std::to_string(page + 1);
  // With 20 per page and 50 levels, page 2 reads 41 to 50, since the minimum cuts 60 down.
  const int first = page * buttonsPerPage + 1;
  const int last = std::min((page + 1) * buttonsPerPage, levels_);
  rangeText_->text = rangePrefix_ + std::to_string(first) + "\u2013" + std::to_string(last);
}

void LevelsPanel::JumpTo() {
  const std::string& typed = jumpToVal->Value();
  int n = 0;
  // A number too long for an int is past the last page as well.
  const auto [end, error] = std::from_chars(typed.data(), typed.data() + typed.size(), n);
  // The end check refuses digits followed by anything else.
  if (typed.empty() || error != std::errc() || end != typed.data() + typed.size()) return;
  if (n <= 0 || n - 1 >= PageCount()) return;
  JumpToPage(n - 1);
}

void LevelsPanel::JumpToPage(int index) {
  layout->GoToPage(index);
  owner->OnJump(index);
}

void LevelsPanel::Activate(bool state) {
  group->SetOpacity(state ? 1.0f : 0.0f);
  group->interactable = state;
  group->blocksPointer = state;
}

}  // namespace Kora

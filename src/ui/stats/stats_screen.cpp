/*
 * Builds the player's statistics as named pages in a strip, all of them made by Rebuild, which
 * both OnShowing and a changed SetPageSize reach. NewPage adds one entry to names_ and one child
 * to the content together, so a page's index in the strip is also its index in names_.
 * ShowPageName relies on that pairing when the strip turns. Follow has to supply the data before a
 * rebuild yields any page.
 */
#include "ui/stats/stats_screen.h"

#include "runtime/canvas/ui_object.h"
#include "runtime/scene.h"
#include "ui/stats/stats_pages.h"

namespace Kora {

StatsScreen::StatsScreen(Runtime::TweenManager& tweens, Parts parts, MenuLook look, ChallengeLook days)
    : Screen(tweens), parts_(parts), look_(std::move(look)), days_(std::move(days)) {
  screenId = "stats";
  parts_.pages->onPageChanged.Add([this](int page) { ShowPageName(page); });
}

void StatsScreen::Follow(const Chess::Game::PlayStats& stats, const Chess::Game::BestRuns& bests) {
  stats_ = &stats;
  bests_ = &bests;
}

void StatsScreen::OnShowing() {
  Screen::OnShowing();
  Rebuild();
}

void StatsScreen::SetPageSize(Runtime::Vec2 size) {
  if (size.x == pageSize_.x && size.y == pageSize_.y) return;
  pageSize_ = size;
  // A hidden screen only keeps the new size; OnShowing lays the pages out for it later.
  if (Object().ActiveInHierarchy()) Rebuild();
}

Runtime::SceneObject& StatsScreen::NewPage(std::string name) {
  // The name goes in first, so the object's number counts from 1: the first page is "Page 1".
  names_.push_back(std::move(name));
  Runtime::SceneObject& page =
      Runtime::Ui::CreateUiObject(GetScene(), "Page " + std::to_string(names_.size()), *parts_.content).Object();
  // Clear of the page's edges, so nothing of a page beside the one in view touches the mask's edge.
  Runtime::Ui::RectTransform& inner = Runtime::Ui::CreateUiObject(GetScene(), "Inner", page);
  inner.Stretch(kPageInset, kPageInset, kPageInset, kPageInset);
  return inner.Object();
}

void StatsScreen::Rebuild() {
  Runtime::SceneObject& content = *parts_.content;
  // Backwards, because taking a page out of the content would shift the indices of the pages after
  // it.
  for (int i = content.ChildCount() - 1; i >= 0; --i) {
    Runtime::SceneObject& page = content.Child(i);
    // Destroyed at the frame's end: out of the drawing and the strip's count now.
    page.SetActive(false);
    page.SetParent(nullptr);
    GetScene().Destroy(page);
  }
  names_.clear();
  // Without data, or with a side of 4 units or less (two insets of 2), names_ stays empty, so
  // PageCount() is 0 and ShowPageName ignores every index.
  if (!stats_ || !bests_ || pageSize_.x <= 2.0f * kPageInset || pageSize_.y <= 2.0f * kPageInset) return;
  const Runtime::Vec2 size{pageSize_.x - 2.0f * kPageInset, pageSize_.y - 2.0f * kPageInset};

  StatsPages::Rating(NewPage(look_.Text("pageRating")), look_, size, *stats_, *bests_);
  const std::vector<std::chrono::local_days> played = stats_->DaysPlayed();
  const std::chrono::local_days today = stats_->Today();
  for (const std::chrono::year_month month :
       StatsPages::Months(played, today, static_cast<int>(look_.Number("calendarMonths", 12.0f))))
    StatsPages::Month(NewPage(look_.Text("pageDays")), look_, days_, size, month, played, today);
  const int perPage = StatsPages::LinesPerPage(look_, size.y);
  const auto listed = [&](const std::string& name, const std::vector<StatsPages::Line>& lines) {
    const int pages = (static_cast<int>(lines.size()) + perPage - 1) / perPage;
    for (int p = 0; p < pages; ++p)
      StatsPages::Lines(NewPage(pages > 1 ? name + " " + std::to_string(p + 1) + "/" + std::to_string(pages) : name),
                        look_, size, lines, p * perPage);
  };
  listed(look_.Text("pageGroups"), StatsPages::GroupLines(look_, stats_->GroupTallies()));
  listed(look_.Text("pageThemes"), StatsPages::ThemeLines(look_, stats_->ThemeTallies()));
  parts_.pages->SnapToPage(0);
  // Called directly because the names and the page count are new even if the strip already stood
  // at page 0.
  ShowPageName(0);
}

void StatsScreen::ShowPageName(int page) {
  if (page < 0 || page >= PageCount()) return;
  parts_.pageName->text = names_[page];
  parts_.arrows->ShowFor(page, PageCount());
}

}  // namespace Kora

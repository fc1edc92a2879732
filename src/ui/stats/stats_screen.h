#pragma once
#include <string>
#include <vector>

#include "runtime/canvas/page_scroll_view.h"
#include "runtime/canvas/text.h"
#include "ui/challenge/challenge_look.h"
#include "ui/level_select/page_arrows.h"
#include "ui/menu_kit/menu_look.h"
#include "ui/screens/screen.h"
#include "view/play_stats.h"

namespace Kora {

// The screen "stats": what the player has done, on pages of a strip turned by swipes or its arrows,
// the page's name between them. The rating with its graph over time and the bests of the runs; one
// calendar page per month from the first day played to today's, played days ticked and today
// ringed; then the groups and the themes, as many rows to a page as its height takes, each with
// solved, attempted and the success rate. The pages are made again each time the screen shows and
// whenever the strip's shape changes.
class StatsScreen final : public Screen {
 public:
  struct Parts {
    Runtime::Ui::PageScrollView* pages = nullptr;
    // The pages' parent inside the strip.
    Runtime::SceneObject* content = nullptr;
    PageArrows* arrows = nullptr;
    Runtime::Ui::Text* pageName = nullptr;
  };

  StatsScreen(Runtime::TweenManager& tweens, Parts parts, MenuLook look, ChallengeLook days);

  // The play it shows, once the game exists and before the screen is first shown.
  void Follow(const Chess::Game::PlayStats& stats, const Chess::Game::BestRuns& bests);

  void OnShowing() override;
  // The strip's size: the pages are laid out for it.
  void SetPageSize(Runtime::Vec2 size);

  int PageCount() const { return static_cast<int>(names_.size()); }
  const std::string& PageName(int page) const { return names_.at(page); }

 private:
  static constexpr float kPageInset = 2.0f;

  void Rebuild();
  void ShowPageName(int page);
  Runtime::SceneObject& NewPage(std::string name);

  Parts parts_;
  MenuLook look_;
  ChallengeLook days_;
  const Chess::Game::PlayStats* stats_ = nullptr;
  const Chess::Game::BestRuns* bests_ = nullptr;
  Runtime::Vec2 pageSize_;
  std::vector<std::string> names_;
};

}  // namespace Kora

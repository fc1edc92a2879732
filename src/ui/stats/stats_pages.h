#pragma once
#include <chrono>
#include <string>
#include <vector>

#include "runtime/scene_object.h"
#include "ui/challenge/challenge_look.h"
#include "ui/menu_kit/menu_look.h"
#include "view/play_stats.h"

// What the stats screen's pages hold, each laid out for a page of `size` (canvas units).
namespace Kora::StatsPages {

// One line of a list: the name of its object ("Group2", "back-rank"), its name as shown, a detail
// under it and a figure on its right.
struct Line {
  std::string key;
  std::string name;
  std::string detail;
  std::string figure;
};

// How many lines of the look's height one page of `height` holds (at least one).
int LinesPerPage(const MenuLook& look, float height);

// The lines from `first` on, as many as fit, down the page.
void Lines(Runtime::SceneObject& page, const MenuLook& look, Runtime::Vec2 size, const std::vector<Line>& lines,
           int first);

// The groups' and the themes' lines: "Mate in 2", "12 of 40 solved · 15 tried", "80%".
std::vector<Line> GroupLines(const MenuLook& look, const std::vector<Chess::Game::GroupTally>& groups);
std::vector<Line> ThemeLines(const MenuLook& look, const std::vector<Chess::Game::ThemeTally>& themes);

// The rating now, its graph over the rated attempts, and the bests of the runs under it.
void Rating(Runtime::SceneObject& page, const MenuLook& look, Runtime::Vec2 size, const Chess::Game::PlayStats& stats,
            const Chess::Game::BestRuns& bests);

// The months to show: from the first day played (or today's month) to today's, at most `most`.
std::vector<std::chrono::year_month> Months(const std::vector<std::chrono::local_days>& played,
                                            std::chrono::local_days today, int most);

// The month's calendar, Monday first, its days drawn as the daily challenge's calendar draws them:
// played days ticked, today ringed, the days after today dimmed.
void Month(Runtime::SceneObject& page, const MenuLook& look, const ChallengeLook& days, Runtime::Vec2 size,
           std::chrono::year_month month, const std::vector<std::chrono::local_days>& played,
           std::chrono::local_days today);

}  // namespace Kora::StatsPages

/*
 * Fills the stats pages: lists of result lines, the rating graph and a month's calendar. The
 * builders keep no state; each adds objects to the page it is given, at positions reckoned from
 * the page's size, so another size needs a fresh page. GroupLines and ThemeLines turn tallies into
 * Line records, which Lines draws a pageful at a time, while Months picks the months that Month
 * can draw. Rating combines the same line drawing with the graph.
 */
#include "ui/stats/stats_pages.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "runtime/canvas/button.h"
#include "runtime/canvas/composite.h"
#include "runtime/canvas/image.h"
#include "ui/challenge/calendar_button.h"
#include "ui/graph/graph_look.h"
#include "ui/graph/graph_manager.h"
#include "ui/menu_kit/menu_widgets.h"

namespace Kora::StatsPages {
namespace {

using namespace std::chrono;
using Runtime::SceneObject;
using Runtime::Vec2;

// A node `position` right of and below its parent's top-left corner.
SceneObject& TopLeft(SceneObject& parent, std::string name, Vec2 position, Vec2 size) {
  // Callers count y downwards from the top edge while the canvas counts upwards, hence the changed
  // sign: {10, 40} is placed at {10, -40}.
  return Menu::Node(parent, std::move(name), {0.0f, 1.0f}, {0.0f, 1.0f}, {position.x, -position.y}, size);
}

float LineHeight(const MenuLook& look) { return look.Number("lineHeight", 68.0f); }
// The distance from one line's top to the next, 68 + 8 = 76 with the default numbers.
float LineStep(const MenuLook& look) { return LineHeight(look) + look.Number("lineGap", 8.0f); }

void OneLine(SceneObject& page, const MenuLook& look, const Line& line, Vec2 at, float width) {
  const MenuLook::Colours& c = look.colours;
  const float height = LineHeight(look);
  const float inset = 16.0f;
  SceneObject& row = TopLeft(page, line.key, at, {width, height});
  Menu::Fill(row, c.surface, look.layout.buttonRadius);
  const float figureWidth = look.Number("figureWidth", 132.0f);
  // Three insets: left of the name, between name and figure, and right of the figure. A width of
  // 400 with a figure of 132 leaves 400 - 48 - 132 = 220 for the name, which ends at 236, and the
  // figure starts at 252.
  const float textWidth = std::max(width - 3.0f * inset - figureWidth, 0.0f);
  if (line.detail.empty()) {
    Menu::Label(TopLeft(row, "Name", {inset, 0.0f}, {textWidth, height}), line.name, look.type.body, false, c.text,
                Runtime::Alignment::Left);
  } else {
    Menu::Label(TopLeft(row, "Name", {inset, 8.0f}, {textWidth, 30.0f}), line.name, look.type.body, false, c.text,
                Runtime::Alignment::Left);
    Menu::Label(TopLeft(row, "Detail", {inset, 38.0f}, {textWidth, 22.0f}), line.detail, look.type.caption, false,
                c.secondaryText, Runtime::Alignment::Left);
  }
  // A figure still to come ("none yet", no attempts) in the quieter colour.
  const bool figure = !line.figure.empty() && (std::isdigit(static_cast<unsigned char>(line.figure.front())) != 0);
  Menu::Label(TopLeft(row, "Figure", {width - inset - figureWidth, 0.0f}, {figureWidth, height}), line.figure,
              look.type.body, true, figure ? c.accent : c.secondaryText, Runtime::Alignment::Right);
}

std::string Percent(const Chess::Game::PlayTally& tally, const MenuLook& look) {
  // Leaves before the division, which has no meaning without attempts. Otherwise the share is
  // rounded to the nearest whole: 2 wins in 3 attempts give 67%.
  if (tally.attempts == 0) return look.Text("noRate");
  return std::to_string(static_cast<int>(std::lround(100.0 * tally.wins / tally.attempts))) + "%";
}

std::string Detail(const Chess::Game::PlayTally& tally, const MenuLook& look) {
  // Nothing is put between numbers and words, so the look's texts have to bring their own spaces.
  return std::to_string(tally.solved) + look.Text("of") + std::to_string(tally.levels) + look.Text("solved") +
         std::to_string(tally.attempted) + look.Text("tried");
}

// "2 Jan"; an undated attempt is named by its place among the attempts: "#3".
std::string DayText(const MenuLook& look, const std::optional<local_days>& day, std::size_t index) {
  // `index` counts from the start of the whole history, not from the first point shown, so an
  // undated attempt keeps its number as the graph moves on.
  if (!day) return "#" + std::to_string(index + 1);
  const year_month_day date{*day};
  return std::to_string(static_cast<unsigned>(date.day())) + " " +
         look.Text("short" + std::to_string(static_cast<unsigned>(date.month())));
}

// The rating graph in a card of `size` at `at`: the last attempts' ratings against their dates.
void Chart(SceneObject& page, const MenuLook& look, Vec2 at, Vec2 size, const std::vector<Chess::Game::RatingPoint>& all) {
  const GraphLook graphLook = LoadGraphLook();
  SceneObject& card = TopLeft(page, "RatingGraph", at, size);
  Menu::Fill(card, look.colours.surface, look.layout.cardRadius);
  // Everything after this reads at least one point, so an empty history ends here with a notice.
  if (all.empty()) {
    auto& notice = Menu::Label(Menu::Filling(card, "NoRating", 24.0f), look.Text("noRating"), look.type.caption, false,
                               look.colours.secondaryText);
    notice.wrap = true;
    return;
  }
  // The dots lie on their lines, the labels by their axes: one picture.
  card.AddComponent<Runtime::Ui::Composite>();
  SceneObject& area = Menu::Filling(card, "Chart");
  auto* rect = area.GetComponent<Runtime::Ui::RectTransform>();
  // The same four margins are subtracted from the card's size for `plot` below; change both
  // together, or the points no longer fit the area they are drawn in.
  rect->Stretch(look.Number("chartLeft", 72.0f), look.Number("chartBottom", 44.0f), look.Number("chartRight", 44.0f),
                look.Number("chartTop", 24.0f));
  auto& graph = area.AddComponent<GraphManager>();
  graph.graphContainer = rect;
  graph.dotSize = look.Number("chartDot", 12.0f);
  graph.lineWidth = look.Number("chartLine", 3.0f);
  graph.greaterScoreColor = graphLook.greaterScoreColor;
  graph.lowerScoreColor = graphLook.lowerScoreColor;
  graph.dotConnectorColor = graphLook.dotConnectorColor;
  graph.axisColor = graphLook.dotConnectorColor;
  graph.axisLabelColor = look.colours.secondaryText;
  graph.axisLabelSize = look.type.caption;

  const std::size_t most = static_cast<std::size_t>(look.Number("chartPoints", 30.0f));
  // With 45 ratings and 30 allowed, drawing starts at index 15. The number allowed has to be at
  // least 1, since all[first] is read next.
  const std::size_t first = all.size() > most ? all.size() - most : 0;
  double lowest = all[first].rating, highest = all[first].rating;
  for (std::size_t i = first; i < all.size(); ++i) {
    lowest = std::min(lowest, all[i].rating);
    highest = std::max(highest, all[i].rating);
  }
  // The y axis runs between round hundreds around the ratings shown.
  const double bottom = std::floor((lowest - 20.0) / 100.0) * 100.0;
  // Ratings from 1480 to 1530 give floor(14.6) and ceil(15.5), an axis from 1400 to 1600; the 20
  // added on either side keeps dots off its ends. The top is at least 100 above the bottom, so the
  // scaling below does not divide by zero.
  const double top = std::max(std::ceil((highest + 20.0) / 100.0) * 100.0, bottom + 100.0);
  const Vec2 plot = {size.x - look.Number("chartLeft", 72.0f) - look.Number("chartRight", 44.0f),
                     size.y - look.Number("chartBottom", 44.0f) - look.Number("chartTop", 24.0f)};
  const std::size_t count = all.size() - first;
  // Five points across 400 units stand 100 apart. A single point has no interval to divide by and
  // is put in the middle instead.
  const float step = count > 1 ? plot.x / static_cast<float>(count - 1) : 0.0f;
  std::vector<Vec2> points;
  for (std::size_t i = first; i < all.size(); ++i) {
    const float x = count > 1 ? step * static_cast<float>(i - first) : plot.x / 2.0f;
    // On an axis from 1400 to 1600, a rating of 1550 lies at 0.75 of the plot's height.
    points.push_back({x, static_cast<float>((all[i].rating - bottom) / (top - bottom)) * plot.y});
  }
  std::vector<AxisLabel> yLabels{{0.0f, std::to_string(static_cast<int>(bottom))},
                                 {plot.y, std::to_string(static_cast<int>(top))}};
  // The middle value is labelled only where the plot is high enough to leave room between the two
  // end labels.
  if (plot.y > 120.0f)
    yLabels.push_back({plot.y / 2.0f, std::to_string(static_cast<int>((bottom + top) / 2.0))});
  std::vector<AxisLabel> xLabels{{points.front().x, DayText(look, all[first].played, first)}};
  // With one point, first and last are the same attempt, and a second label would cover the first.
  if (count > 1) xLabels.push_back({points.back().x, DayText(look, all.back().played, all.size() - 1)});
  graph.showChart(points, yLabels, xLabels);
}

std::string BestText(const MenuLook& look, const std::optional<int>& best) {
  return best ? std::to_string(*best) : look.Text("noneYet");
}

}  // namespace

int LinesPerPage(const MenuLook& look, float height) {
  // The last line needs no gap under it, so one gap is added to the height before dividing. Four
  // default lines take 4 * 68 + 3 * 8 = 296, and (296 + 8) / 76 = 4; without the added gap the
  // result would be 3.
  return std::max(1, static_cast<int>((height + look.Number("lineGap", 8.0f)) / LineStep(look)));
}

void Lines(SceneObject& page, const MenuLook& look, Vec2 size, const std::vector<Line>& lines, int first) {
  // The last page may be short: of 10 lines at 4 a page, `first` = 8 leaves 2. A `first` beyond
  // the end makes the count negative and draws nothing.
  const int count = std::min(LinesPerPage(look, size.y), static_cast<int>(lines.size()) - first);
  for (int i = 0; i < count; ++i)
    OneLine(page, look, lines[first + i], {0.0f, static_cast<float>(i) * LineStep(look)}, size.x);
}

std::vector<Line> GroupLines(const MenuLook& look, const std::vector<Chess::Game::GroupTally>& groups) {
  std::vector<Line> lines;
  // Groups are numbered from 0 in the tally and from 1 in both the object's name and the text.
  for (const Chess::Game::GroupTally& group : groups)
    lines.push_back({"Group" + std::to_string(group.group + 1), look.Text("group") + std::to_string(group.group + 1), Detail(group.tally, look),
                     Percent(group.tally, look)});
  return lines;
}

std::vector<Line> ThemeLines(const MenuLook& look, const std::vector<Chess::Game::ThemeTally>& themes) {
  std::vector<Line> lines;
  for (const Chess::Game::ThemeTally& theme : themes)
    lines.push_back({theme.tag, theme.name, Detail(theme.tally, look), Percent(theme.tally, look)});
  return lines;
}

void Rating(SceneObject& page, const MenuLook& look, Vec2 size, const Chess::Game::PlayStats& stats,
            const Chess::Game::BestRuns& bests) {
  const Chess::Game::RatingPoint now = stats.CurrentRating();
  const std::vector<Chess::Game::RatingPoint> history = stats.RatingHistory();
  // The order matters: on an upright page the first line goes above the graph and the rest below
  // it. The empty details give the two bests a name centred on the full line height.
  const std::vector<Line> lines{
      {"Rating", look.Text("rating"),
       look.Text("deviation") + std::to_string(static_cast<int>(std::lround(now.deviation))) + " \u00b7 " +
           std::to_string(history.size()) + look.Text("rated"),
       std::to_string(static_cast<int>(std::lround(now.rating)))},
      {"BestStreak", look.Text("bestStreak"), "", BestText(look, bests.BestStreak())},
      {"BestThreeMinutes", look.Text("bestThreeMinutes"), "", BestText(look, bests.BestThreeMinutes())}};
  const float gap = look.Number("lineGap", 8.0f);
  const float step = LineStep(look);
  // Goes by the page's own proportions: 900 by 500 counts as lying (900 > 800), 700 by 500 as
  // upright.
  if (size.x > 1.6f * size.y) {
    // Lying: the graph on the left, the figures in a column on its right.
    const float column = std::min(look.layout.maxContentWidth, (size.x - look.layout.spacing) / 2.0f);
    // The column takes at most half of what the spacing leaves, so the graph is at least as wide
    // as the figures.
    const float chartWidth = size.x - column - look.layout.spacing;
    Chart(page, look, {0.0f, 0.0f}, {chartWidth, size.y}, history);
    for (std::size_t i = 0; i < lines.size(); ++i)
      OneLine(page, look, lines[i], {chartWidth + look.layout.spacing, static_cast<float>(i) * step}, column);
    return;
  }
  OneLine(page, look, lines[0], {0.0f, 0.0f}, size.x);
  // Three steps cover the line above, the gap under the graph and the two lines below it. At a
  // height of 600 the graph gets 600 - 228 = 372, the lower lines start at 456 and 532, and the
  // last ends at 600.
  const float chartHeight = std::max(size.y - 3.0f * step, 0.0f);
  Chart(page, look, {0.0f, step}, {size.x, chartHeight}, history);
  for (std::size_t i = 1; i < lines.size(); ++i)
    OneLine(page, look, lines[i], {0.0f, step + chartHeight + gap + static_cast<float>(i - 1) * step}, size.x);
}

// Expects `played` in ascending order, as its front is taken for the earliest day. The newest
// month comes first in the result.
std::vector<year_month> Months(const std::vector<local_days>& played, local_days today, int most) {
  const year_month_day now{today};
  const year_month last{now.year(), now.month()};
  year_month from = last;
  if (!played.empty()) {
    const year_month_day earliest{played.front()};
    // Should the earliest day lie in a month after today's, min falls back to today's month, so
    // the loop below still yields it.
    from = std::min(last, year_month{earliest.year(), earliest.month()});
  }
  // The difference is one less than the number of months, hence >= and most - 1. With `most` = 12,
  // January 2023 to March 2024 differ by 14, so the list is cut to start at April 2023.
  if ((last - from).count() >= most) from = last - months{most - 1};
  std::vector<year_month> shown;
  for (year_month month = last; month >= from; month -= months{1}) shown.push_back(month);
  return shown;
}

void Month(SceneObject& page, const MenuLook& look, const ChallengeLook& days, Vec2 size, year_month month,
           const std::vector<local_days>& played, local_days today) {
  const MenuLook::Colours& c = look.colours;
  const float titleHeight = 36.0f;
  const float headerHeight = 28.0f;
  const local_days first{month / 1};
  // Empty cells before the 1st, 0 for a Monday and 6 for a Sunday. August 2024 begins on a
  // Thursday, which gives 3.
  const int lead = static_cast<int>((weekday{first}.iso_encoding() - 1));
  const int length = static_cast<int>(static_cast<unsigned>(year_month_day_last{month / last}.day()));
  // Adding 6 rounds up to whole weeks: 3 + 31 days need (34 + 6) / 7 = 5 rows.
  const int weeks = (lead + length + 6) / 7;
  // Square cells, as large as both directions allow. A page of 380 by 400 with 5 weeks compares
  // 54.3 with 67.2 and takes 54, leaving a grid 378 wide with 1 on either side.
  const float cell = std::floor(std::min(size.x / 7.0f, (size.y - titleHeight - headerHeight) / static_cast<float>(weeks)));
  const float gridWidth = 7.0f * cell;
  const float left = (size.x - gridWidth) / 2.0f;

  std::string title = look.Text("month" + std::to_string(static_cast<unsigned>(month.month()))) + " " +
                      std::to_string(static_cast<int>(month.year()));
  Menu::Label(TopLeft(page, "Month", {left, 0.0f}, {gridWidth, titleHeight}), std::move(title), look.type.body, true,
              c.text);
  const std::string names = look.Text("weekdays");
  for (int d = 0; d < 7; ++d) {
    // The look's text holds two-character names three bytes apart, so Wednesday starts at 6. The
    // min keeps a text that is too short from making substr throw; its missing names come out
    // empty.
    const std::size_t start = std::min(names.size(), static_cast<std::size_t>(d) * 3);
    Menu::Label(TopLeft(page, "Weekday" + std::to_string(d + 1), {left + static_cast<float>(d) * cell, titleHeight},
                        {cell, headerHeight}),
                names.substr(start, 2), look.type.caption, false, c.secondaryText);
  }

  // The daily challenge's day, drawn at this calendar's cell size.
  ChallengeLook day = days;
  const float face = cell - look.Number("dayGap", 6.0f);
  day.layout.cellSize = face;
  // The lower bound may not exceed the upper one, so the menu's caption size has to stay within
  // the challenge look's number size. A face of 48 asks for 19.2 before clamping.
  day.type.number = std::clamp(face * 0.4f, look.type.caption, days.type.number);
  day.layout.iconSize = std::clamp(face * 0.3f, 12.0f, days.layout.iconSize);
  for (int d = 0; d < length; ++d) {
    const local_days date = first + std::chrono::days{d};
    // Counts cells from the first Monday shown: with a lead of 3, the 5th is slot 7, the first
    // column of the second row.
    const int slot = lead + d;
    LevelBtn& button = CalendarDayButton(page, day);
    SceneObject& object = button.Object();
    object.SetName(std::to_string(d + 1));
    auto* rect = object.GetComponent<Runtime::Ui::RectTransform>();
    rect->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    // With the pivot in the middle, the 0.5 added to column and row below puts the button's centre
    // on its cell's centre, and the day gap is shared evenly around it.
    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchoredPosition({left + (static_cast<float>(slot % 7) + 0.5f) * cell,
                               -(titleHeight + headerHeight + (static_cast<float>(slot / 7) + 0.5f) * cell)});
    button.setNumtext(d + 1);
    const bool later = date > today;
    // binary_search relies on the same ascending order of `played` that Months does; unsorted days
    // could lose their ticks.
    button.setUp({.locked = later, .ticked = std::binary_search(played.begin(), played.end(), date), .ringed = date == today});
    // A day to come is dimmed, not locked: nothing on this calendar opens.
    if (button.lockIcon) button.lockIcon->SetActive(false);
    button.Button().interactable = false;
  }
}

}  // namespace Kora::StatsPages

/*
 * Builds the end-of-run panel and fills it from the last run's summary each time it is shown. The
 * builder creates the widgets, hands them to the component with the look, and registers for the
 * run port. The two buttons leave by stepping back through the ScreenManager's history, so they
 * rely on the game screen lying directly beneath this one.
 */
#include "ui/run_summary/run_summary_screen.h"

#include <algorithm>
#include <cmath>

#include "ui/menu_kit/menu_widgets.h"
#include "ui/widgets/screen_layout.h"

namespace Kora {

using Chess::Game::RunKind;
using Runtime::SceneObject;

RunSummaryScreen::RunSummaryScreen(Runtime::TweenManager& tweens, ScreenManager& screens, MenuLook look, Parts parts)
    : Screen(tweens), screens_(screens), look_(std::move(look)), parts_(parts) {
  screenId = "run_summary";
  // Back to the finished puzzle's game screen, then on: again, or to where the run began.
  parts_.again->onClick.Add([this] {
    // Back comes first so that the summary is off the history and the game screen is current when
    // the run starts again.
    if (!runs_) return;
    screens_.Back();
    runs_->PlayAgain();
  });
  parts_.done->onClick.Add([this] {
    // With a history of main, rated, game, run_summary, the first Back lands on game and the
    // second on rated. Back is called directly because OnBackPressed ignores a press while screens
    // are moving, which would drop the second step.
    screens_.Back();
    screens_.Back();
  });
}

void RunSummaryScreen::OnShowing() {
  Screen::OnShowing();
  if (!runs_) return;
  const Chess::Game::RunSummary& summary = runs_->LastSummary();
  // Indexed by the numeric value of RunKind, so the order must follow that enum, and a new kind
  // needs its own entry here. A theme run shows the theme's name instead.
  const char* headings[] = {"themeDone", "ratedDone", "streakOver", "timeUp"};
  parts_.heading->text = summary.kind == RunKind::Theme ? summary.theme : look_.Text(headings[static_cast<int>(summary.kind)]);
  parts_.score->text = std::to_string(summary.score);
  std::string detail = look_.Text("solved");
  if (summary.kind == RunKind::Streak || summary.kind == RunKind::ThreeMinutes)
    detail += " · " + (summary.newBest ? look_.Text("newBest") : look_.Text("best") + " " + std::to_string(summary.best));
  if (summary.kind == RunKind::Rated) {
    // The sign is taken from the rounded value: -7.6 reads as minus 8, and -0.4 rounds to 0 and
    // reads "+0".
    const long change = std::lround(summary.ratingChange);
    detail += " · " + look_.Text("rating") + " " + (change < 0 ? "\u2212" : "+") + std::to_string(std::abs(change));
  }
  parts_.detail->text = detail;
}

Screen& BuildRunSummaryScreen(ScreenSite& site, const std::filesystem::path& lookFile) {
  MenuLook look = LoadMenuLook(lookFile);
  // These references point into the local look, which is moved into the component near the end, so
  // every use of them must stay above that move.
  const MenuLook::Layout& l = look.layout;
  const MenuLook::Colours& c = look.colours;
  SceneObject& screen = Menu::ScreenObject(site.canvas, "RunSummaryScreen", look);
  const float height = look.Number("cardHeight", 392.0f);
  SceneObject& card = Menu::Node(screen, "ContentPanel", {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, height});
  Menu::Fill(card, c.surface, l.cardRadius).shadow = Runtime::Ui::Shadow{};
  // The card is created with zero width and gets its real one here: the safe width less both
  // margins, capped at the widest content. With a margin of 16, a safe width of 400 gives 368.
  // Margin and cap are captured by value, so the callback does not depend on the local look.
  Widgets::FollowShape(card, [&card, height, margin = l.margin, widest = l.maxContentWidth](const Widgets::CanvasShape& shape) {
    const float width = std::min(shape.safe.width - 2.0f * margin, widest);
    Widgets::PlaceRect(card, Widgets::At(shape.safe, {0.5f, 0.5f}, {0.0f, 0.0f}, {width, height}));
  });
  RunSummaryScreen::Parts parts;
  parts.heading = &Menu::Label(Menu::Across(card, "Heading", l.margin, 32.0f, 40.0f), "", look.type.heading, true, c.text);
  parts.score = &Menu::Label(Menu::Across(card, "Score", l.margin, 80.0f, 88.0f), "0", look.Number("scoreSize", 72.0f),
                             true, c.accent);
  parts.detail = &Menu::Label(Menu::Across(card, "Detail", l.margin, 172.0f, 28.0f), "", look.type.caption + 2.0f,
                              false, c.secondaryText);
  // Measured up from the card's bottom edge: a margin, two buttons and a gap of 8. With height
  // 392, margin 16 and buttons of 56, the first starts at 256 and the second at 320, ending 16
  // above the edge.
  const float buttonsTop = height - l.margin - 2.0f * l.buttonHeight - 8.0f;
  parts.again = &Menu::WideButton(card, "Again", look, look.Text("again"), buttonsTop, {"", true, false, true});
  parts.done = &Menu::WideButton(card, "Done", look, look.Text("done"), buttonsTop + l.buttonHeight + 8.0f, {"", false, false, true});
  parts.done->Object().GetComponent<Runtime::Ui::Image>()->colour = c.raised;
  auto& summary = screen.AddComponent<RunSummaryScreen>(site.tweens, site.screens, std::move(look), parts);
  site.onFollow([&summary](const ScreenPorts& with) { summary.Follow(with.runs); });
  return summary;
}

}  // namespace Kora

/*
 * Builds the stats screen's objects and wires them together, while their geometry is left to one
 * layout callback. The strip, the arrows and the page name begin without a real place; the
 * FollowShape callback works out their rectangles from the canvas's safe area and then tells
 * StatsScreen how large a page is. The play figures arrive separately, when the site's follow hook
 * hands over its ports.
 */
#include "ui/stats/create_stats_screen.h"

#include <algorithm>

#include "runtime/canvas/canvas_group.h"
#include "runtime/canvas/rect_mask.h"
#include "ui/menu_kit/menu_widgets.h"
#include "ui/widgets/screen_layout.h"

namespace Kora {
namespace {

using Runtime::SceneObject;

PageArrows::Arrow Arrow(SceneObject& screen, const char* name, float turn, const MenuLook& look) {
  Runtime::Ui::Button& button = Menu::RoundButton(screen, name, look, "icons/back.svg", {0.5f, 0.5f}, {0.0f, 0.0f});
  // One icon serves both arrows: a turn of 0 leaves it as the back arrow, 180 makes it point
  // forward.
  button.Object().FindChild("Icon")->GetComponent<Runtime::Ui::RectTransform>()->SetRotation(turn);
  auto& group = button.Object().AddComponent<Runtime::Ui::CanvasGroup>();
  return {&button, &group};
}

}  // namespace

StatsScreen& CreateStatsScreen(SceneObject& canvasObject, Runtime::TweenManager& tweens, const MenuLook& look,
                               const ChallengeLook& days) {
  const MenuLook::Layout& l = look.layout;
  SceneObject& screen = Menu::ScreenObject(canvasObject, "StatsScreen", look);
  Menu::TitleRow(screen, look.Text("title"), look);

  StatsScreen::Parts parts;
  SceneObject& view = Menu::Node(screen, "Pages", {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
  // The strip takes the swipes anywhere on it, between the rows as well.
  Menu::Fill(view, {0, 0, 0, 0}, 0.0f, true);
  // Only the page in the view shows: the next one never crosses the arrows or another screen.
  view.AddComponent<Runtime::Ui::RectMask>();
  parts.pages = &view.AddComponent<Runtime::Ui::PageScrollView>();
  parts.content = &Menu::Filling(view, "Content");
  const PageArrows::Arrow previous = Arrow(screen, "Previous", 0.0f, look);
  const PageArrows::Arrow next = Arrow(screen, "Next", 180.0f, look);
  SceneObject& name = Menu::Node(screen, "PageName", {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
  parts.pageName = &Menu::Label(name, "", look.type.body, true, look.colours.text);
  // The next arrow goes in before the previous one; both have the same type, so the compiler would
  // not notice a swap.
  parts.arrows = &screen.AddComponent<PageArrows>(tweens, *parts.pages, next, previous);
  auto& stats = screen.AddComponent<StatsScreen>(tweens, parts, look, days);

  // Under the title row: the arrows' row, then the strip down to the bottom margin, as wide as a
  // phone's content standing and across the screen lying.
  const float arrowSize = l.roundButtonSize;
  const float top = look.layout.topRowCentre + 28.0f + l.spacing;
  // The arrows and numbers are captured by value because they are locals of this function; `l` is
  // a reference here, but its capture copies the layout. The objects captured by reference belong
  // to the screen's tree.
  Widgets::FollowShape(screen, [previous, next, &name, &view, &stats, arrowSize, top, l](const Widgets::CanvasShape& shape) {
    const Widgets::Rect& safe = shape.safe;
    const float widest = shape.landscape ? safe.width - 2.0f * l.margin : l.maxContentWidth;
    // Standing, with a safe width of 800, margins of 20 and a content limit of 600, this is
    // min(760, 600) = 600, and `left` then centres it with 100 on each side.
    const float width = std::max(std::min(safe.width - 2.0f * l.margin, widest), 0.0f);
    const float left = safe.x + (safe.width - width) / 2.0f;
    const float rowTop = safe.y + safe.height - top;
    const float rowY = rowTop - arrowSize;
    Widgets::PlaceRect(previous.button->Object(), {left, rowY, arrowSize, arrowSize});
    Widgets::PlaceRect(next.button->Object(), {left + width - arrowSize, rowY, arrowSize, arrowSize});
    Widgets::PlaceRect(name, {left + arrowSize + l.spacing, rowY, std::max(width - 2.0f * (arrowSize + l.spacing), 0.0f),
                              arrowSize});
    const float bottom = safe.y + l.margin;
    // On a canvas too low for the rows the height stops at 0 instead of turning negative.
    const float height = std::max(rowY - l.spacing - bottom, 0.0f);
    Widgets::PlaceRect(view, {left, bottom, width, height});
    // Comes with each new shape, so the pages are measured by the same width and height as the
    // strip.
    stats.SetPageSize({width, height});
  });
  return stats;
}

Screen& BuildStatsScreen(ScreenSite& site, const std::filesystem::path& look) {
  StatsScreen& screen = CreateStatsScreen(site.canvas, site.tweens, LoadMenuLook(look));
  site.onFollow([&screen](const ScreenPorts& with) { screen.Follow(with.stats, with.bests); });
  return screen;
}

}  // namespace Kora

/*
 * Builds the scene objects of the challenge calendar and of the panel over it, and wires them into
 * their components. Most objects start with zero size and get their rectangles from the callback
 * given to FollowShape, which works them out from the canvas shape. The calendar is put together
 * from the inside out: the pool first, then the strip that parks buttons in it, then the buttons,
 * and last the ChallengeScreen component, whose constructor hooks up handlers on finished parts.
 * Game and progress objects arrive later, through the callback registered in BuildChallengeScreen.
 */
#include "ui/challenge/create_challenge_screen.h"

#include <algorithm>
#include <string>

#include "runtime/canvas/composite.h"
#include "runtime/canvas/digits_field.h"
#include "runtime/canvas/page_scroll_view.h"
#include "runtime/canvas/rect_mask.h"
#include "runtime/scene.h"
#include "ui/challenge/calendar_button.h"
#include "ui/widgets/appearance.h"
#include "ui/widgets/page_screen_layout.h"
#include "ui/widgets/screen_layout.h"
#include "ui/widgets/ui_nodes.h"

namespace Kora {
namespace {

using Runtime::SceneObject;
using Runtime::Vec2;
using namespace Widgets;

// A rectangle centred `centreY` down from the top of its parent, `x` from its middle.
SceneObject& Row(SceneObject& parent, std::string name, float x, float centreY, Vec2 size) {
  // Anchored to the parent's top middle with y growing upward, so a distance down is negated.
  return Node(parent, std::move(name), {0.5f, 1.0f}, {0.5f, 0.5f}, {x, -centreY}, size);
}

PageArrows::Arrow Arrow(SceneObject& strip, const char* name, float turn, const ChallengeLook& look) {
  const ChallengeLook::Layout& l = look.layout;
  SceneObject& object = Row(strip, name, 0.0f, 0.0f, {l.arrowSize, l.arrowSize});
  Runtime::Ui::Button& button = FacedButton(object, look.colours.surface, l.arrowSize / 2.0f);
  auto& group = object.AddComponent<Runtime::Ui::CanvasGroup>();
  SceneObject& icon = Node(object, "Icon", {0.5f, 0.5f}, {0.0f, 0.0f}, {28.0f, 28.0f});
  // The picture must not take the press, which belongs to the button underneath. Both arrows use
  // the picture for "previous"; the next one is the same picture turned by 180 degrees.
  Picture(icon, look.icons.previous, look.colours.text).hitTarget = false;
  icon.GetComponent<Runtime::Ui::RectTransform>()->SetRotation(turn);
  return {&button, &group};
}

// The strip "Challenges 1": the pages' scrolling view, the arrows with the page's range between
// them, and "page [ 3 ] [Go] /37" under the grid.
LevelsPanel& CalendarStrip(SceneObject& screen, Runtime::TweenManager& tweens, const Runtime::Input* keys,
                           SceneObject& pool, const ChallengeLook& look) {
  const ChallengeLook::Layout& l = look.layout;
  const ChallengeLook::Colours& c = look.colours;
  SceneObject& strip = Filling(screen, "Challenges 1");
  LevelsPanel::Parts parts;
  parts.group = &strip.AddComponent<Runtime::Ui::CanvasGroup>();
  parts.Container = &pool;
  SceneObject& view = Node(strip, "Pages", {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
  // Invisible, but a hit target, so the view takes the pointer between the buttons as well.
  Fill(view, {0, 0, 0, 0}, 0.0f, true);
  // Only the page in the view shows: the next one never crosses another screen sliding past.
  view.AddComponent<Runtime::Ui::RectMask>();
  parts.layout = &view.AddComponent<Runtime::Ui::PageScrollView>();
  Filling(view, "Content");

  const PageArrows::Arrow previous = Arrow(strip, "Previous", 0.0f, look);
  const PageArrows::Arrow next = Arrow(strip, "Next", 180.0f, look);
  parts.rangeText = &Label(Row(strip, "Range", 0.0f, 0.0f, {0.0f, 0.0f}), look.type.body, false, c.secondaryText,
                           Runtime::Alignment::Centre);
  // Next comes before previous here. Both have the same type, so the compiler would accept them
  // swapped.
  parts.arrows = &strip.AddComponent<PageArrows>(tweens, *parts.layout, next, previous);

  Label(Row(strip, "Page", 0.0f, 0.0f, {0.0f, 0.0f}), look.type.body, false, c.secondaryText, Runtime::Alignment::Right)
      .text = look.texts.pageLabel;
  SceneObject& field = Row(strip, "PageNumber", 0.0f, 0.0f, {0.0f, 0.0f});
  Fill(field, c.field, l.buttonRadius, true);
  Label(Filling(field, "Text"), look.type.body, true, c.text, Runtime::Alignment::Centre);
  parts.jumpToVal = &field.AddComponent<Runtime::Ui::DigitsField>(keys);
  // Four digits allow page numbers up to 9999.
  parts.jumpToVal->maxLength = 4;
  SceneObject& go = Row(strip, "Go", 0.0f, 0.0f, {0.0f, 0.0f});
  parts.jumpToButton = &FacedButton(go, c.accent, l.buttonRadius);
  Label(Filling(go, "Label"), look.type.body, true, c.onAccent, Runtime::Alignment::Centre).text = look.texts.go;
  parts.pageCountText = &Label(Row(strip, "PageCount", 0.0f, 0.0f, {0.0f, 0.0f}), look.type.body, false,
                               c.secondaryText, Runtime::Alignment::Left);
  const PageGrid grid{l.cellSize, l.cellSpacing, l.columns};
  return strip.AddComponent<LevelsPanel>(parts, grid, look.texts.rangePrefix);
}

}  // namespace

ChallengeScreen& CreateChallengeScreen(SceneObject& canvasObject, Runtime::TweenManager& tweens, const Runtime::Input* keys,
                                       ChallengeScreen::Services services, const ChallengeLook& look) {
  const ChallengeLook::Layout& l = look.layout;
  SceneObject& screen = Filling(canvasObject, "ChallengeScreen");
  SceneObject& title = Row(screen, "Title", 0.0f, 0.0f, {0.0f, 0.0f});
  Runtime::Ui::Text& titleText =
      Label(title, look.type.title, true, look.colours.text, Runtime::Alignment::Centre);
  titleText.text = look.texts.title;

  ChallengeScreen::Parts parts;
  SceneObject& pool = Filling(screen, "Pool");
  // Buttons waiting here sit under an inactive object until the strip moves them onto a page.
  pool.SetActive(false);
  parts.Container = &pool;
  // The strip gets the same pool that parts.Container names, so the screen and the strip park
  // buttons in one place.
  LevelsPanel& strip = CalendarStrip(screen, tweens, keys, pool, look);
  parts.mainPanel = &strip;
  // Three rows of 20 make 60 buttons, however many pages the calendar has.
  for (ButtonRow& row : parts.levelButtons)
    for (int i = 0; i < CalendarPages::buttonsPerPage; ++i) row.push_back(&CalendarDayButton(pool, look));
  SceneObject& today = Row(screen, "Today", 0.0f, 0.0f, {0.0f, 0.0f});
  parts.today = &Label(today, look.type.body, true, look.colours.accent, Runtime::Alignment::Centre);

  const Widgets::PageScreenRows rows{l.jumpCentre, l.todayCentre, 40.0f, 280.0f};
  // The layout l and the rows are captured by copy, because look may be a default argument that is
  // gone once the call ends. The scene objects are captured by reference and have to live as long
  // as the callback does.
  Widgets::FollowShape(screen, [&title, &titleText, &today, &strip, l, rows](const Widgets::CanvasShape& shape) {
    const Widgets::PageScreenRects rects = Widgets::LayOutPageScreen(l, rows, shape);
    const Widgets::Rect& safe = shape.safe;
    // Standing, the title is centred clear of the back button's corner; lying, the range takes
    // the middle of the row and the title stands after the back button.
    const float side = l.margin + 72.0f;
    if (shape.landscape) {
      // The title starts at side and ends one margin before the range. With safe.x 0, a margin of
      // 16 and the range at 400, side is 88 and the width 296, so the title ends at 384.
      Widgets::PlaceRect(title, {safe.x + side, rects.title.y, rects.range.x - safe.x - side - l.margin, 56.0f});
      titleText.alignment = Runtime::Alignment::Left;
    } else {
      // Leaving side free at both ends keeps the title in the middle: with a margin of 16, a safe
      // width of 390 leaves 390 - 176 = 214. A width too small for both sides becomes zero instead
      // of negative.
      Widgets::PlaceRect(title, {safe.x + side, rects.title.y, std::max(safe.width - 2.0f * side, 0.0f), 56.0f});
      titleText.alignment = Runtime::Alignment::Centre;
    }
    Widgets::PlaceRect(today, rects.today);
    Widgets::PlacePageStrip(strip.Object(), rects);
    // Columns and scale are set before PlaceButtons, so the buttons are arranged by the grid of
    // the new shape.
    strip.grid.columns = rects.columns;
    strip.grid.scale = rects.gridScale;
    strip.PlaceButtons();
  });
  // Comes last because the constructor walks levelButtons to add the click handlers and sets
  // itself as the strip's owner: a button added to the rows afterwards would have no handler. The
  // parts are moved from here and must not be used again.
  return screen.AddComponent<ChallengeScreen>(tweens, services, std::move(parts), look.texts.todayPrefix,
                                              ChallengeScreen::Timing{look.motion.jumpDelay});
}

ChallengeOverPanelView& CreateChallengeOverPanel(SceneObject& canvasObject, Runtime::TweenManager& tweens,
                                                 const ChallengeLook& look) {
  const ChallengeLook::Layout& l = look.layout;
  const ChallengeLook::Colours& c = look.colours;
  SceneObject& panel = Filling(canvasObject, "ChallengeOverPanel");
  ChallengeOverPanelView::Parts parts;
  parts.group = &Group(panel, 1.0f);
  // The dimmed background takes every tap, so nothing under the panel acts while it is up, and a tap
  // on it closes the panel. It is the card's sibling: a tap on the card must not reach it.
  SceneObject& dim = Filling(panel, "Dim");
  Fill(dim, c.dim, 0.0f, true);
  parts.outside = &dim.AddComponent<Runtime::Ui::Button>();
  // A full-screen press that shrank and darkened would look like the screen itself moved.
  parts.outside->pressedScale = 1.0f;
  parts.outside->pressedShade = 1.0f;
  SceneObject& card = Node(panel, "Card", {0.5f, 0.5f}, {0.0f, 0.0f}, {l.cardWidth, l.cardHeight});
  Widgets::Pin(card, {0.5f, 0.5f}, {0.0f, 0.0f}, {l.cardWidth, l.cardHeight});
  Fill(card, c.surface, l.cardRadius, true).shadow = Runtime::Ui::Shadow{};
  const float inner = l.cardWidth - 2 * l.margin;
  Label(Row(card, "Title", 0.0f, l.margin + 22.0f, {inner, 44.0f}), look.type.heading, true, c.text,
        Runtime::Alignment::Centre)
      .text = look.texts.playedTitle;
  // Three lines of the body text, more with the larger text (the card grows with it).
  const float bodyHeight = Widgets::CurrentAppearance().TextRoom(110.0f);
  // The title takes 44 from the margin down, and the body starts 12 below it. Row wants a centre,
  // so 55 is half of the plain height of 110.
  auto& body = Label(Row(card, "Body", 0.0f, l.margin + 56.0f + 55.0f, {inner, bodyHeight}), look.type.body, false,
                     c.secondaryText, Runtime::Alignment::Centre);
  body.text = look.texts.playedBody;
  body.wrap = true;
  const float buttonWidth = (inner - 16.0f) / 2.0f;
  // Two equal buttons with 16 between them, placed either side of the middle. An inner width of
  // 296 gives a width of 140 and an offset of 78, so they span -148 to -8 and 8 to 148.
  const float buttonX = (buttonWidth + 16.0f) / 2.0f;
  auto button = [&](const char* name, float x, Chess::Game::Colour face, Chess::Game::Colour ink, const std::string& text) {
    // Anchored to the bottom middle of the card, so the y of one margin is the space left under
    // the button.
    SceneObject& object = Node(card, name, {0.5f, 0.0f}, {0.5f, 0.0f}, {x, l.margin}, {buttonWidth, l.buttonHeight});
    Runtime::Ui::Button& made = FacedButton(object, face, l.buttonRadius);
    Label(Filling(object, "Text"), look.type.body, true, ink, Runtime::Alignment::Centre).text = text;
    return &made;
  };
  parts.panel = panel.GetComponent<Runtime::Ui::RectTransform>();
  parts.more = button("More", -buttonX, c.field, c.text, look.texts.more);
  parts.yes = button("Yes", buttonX, c.accent, c.onAccent, look.texts.yes);
  // A bare cross in the corner, its whole square a touch target.
  SceneObject& close = Node(card, "Close", {1.0f, 1.0f}, {-l.closeInset, -l.closeInset}, {l.closeSize, l.closeSize});
  parts.close = &FacedButton(close, {0.0f, 0.0f, 0.0f, 0.0f}, l.closeSize / 2.0f);
  Picture(Node(close, "Icon", {0.5f, 0.5f}, {0.0f, 0.0f}, {l.closeIconSize, l.closeIconSize}), look.icons.close,
          c.secondaryText);
  auto& view = panel.AddComponent<ChallengeOverPanelView>(tweens, parts, look.motion);
  // The panel is built at its shown place, so it has to be moved away before the first frame can
  // draw it.
  view.MoveOutOfView();
  return view;
}

Screen& BuildChallengeScreen(ScreenSite& site, const std::filesystem::path& look) {
  ChallengeScreen& screen =
      CreateChallengeScreen(site.canvas, site.tweens, site.keys, {site.screens, site.adverts}, LoadChallengeLook(look));
  // The ports do not exist yet while the screens are built, so Follow is left to this callback. It
  // holds a reference to the screen, which has to outlive it.
  site.onFollow([&screen](const ScreenPorts& with) { screen.Follow(with.choice, with.calendar); });
  return screen;
}

}  // namespace Kora

/*
 * Builds the level screen's object tree and hands its pieces to LevelScreen. Builder makes the
 * repeated parts: level buttons, page views, arrows and whole group strips. Many boxes start with
 * no size, because the FollowShape callback places them once it is given the canvas's shape. The
 * group strips and the bookmark strip share one inactive pool, and the screen gets a function that
 * makes a level button under a given parent. BuildLevelScreen does this for the table of screens
 * and connects the bookmark choice when the game follows.
 */
#include "ui/level_select/create_level_screen.h"

#include <string>
#include <vector>

#include "runtime/canvas/button.h"
#include "runtime/canvas/canvas_group.h"
#include "runtime/canvas/composite.h"
#include "runtime/canvas/digits_field.h"
#include "runtime/canvas/image.h"
#include "runtime/canvas/page_scroll_view.h"
#include "runtime/canvas/rect_mask.h"
#include "runtime/canvas/text.h"
#include "runtime/scene.h"
#include "ui/mate_select/mate_screen.h"
#include "ui/widgets/page_screen_layout.h"
#include "ui/widgets/screen_layout.h"
#include "ui/widgets/ui_nodes.h"

namespace Kora {
namespace {

using Runtime::SceneObject;
using Runtime::Ui::RectTransform;
using Runtime::Ui::Text;
using Chess::Game::Colour;

// Builds one screen from the authored look; a Relayout places its parts for the canvas's shape.
class Builder {
 public:
  explicit Builder(const LevelSelectLook& look) : look_(look) {}

  // A rectangle whose top-left corner is (x, y) down from its parent's top-left corner.
  static SceneObject& Box(SceneObject& parent, std::string name, float x, float y, float width, float height) {
    // Anchored positions count up, so y is negated: a box at (10, 24) gets the position {10, -24}
    // from the top-left corner.
    return Widgets::Node(parent, std::move(name), {0.0f, 1.0f}, {x, -y}, {width, height});
  }
  static Text& Label(SceneObject& object, std::string text, float size, bool bold, Colour colour,
                     Runtime::Alignment alignment = Runtime::Alignment::Centre) {
    Text& label = Widgets::Label(object, size, bold, colour, alignment);
    label.text = std::move(text);
    return label;
  }

  // An icon that draws only: the button around it takes the pointer.
  // Centred `x` from its parent's middle and `y` up from its bottom.
  static SceneObject& Icon(SceneObject& parent, std::string name, float x, float y, float size,
                           const std::string& sprite, Colour tint) {
    SceneObject& object = Widgets::Node(parent, std::move(name), {0.5f, 0.0f}, {0.5f, 0.5f}, {x, y}, {size, size});
    Widgets::Picture(object, sprite, tint);
    return object;
  }

  // A level button: a rounded face with its number, three star slots with the stars over them, the
  // bookmark tick in the top-right corner, the mastery mark in the top-left one and the lock where
  // the stars would be.
  LevelBtn& LevelButton(SceneObject& parent) const {
    // The child names below are a contract with LevelBtn::Awake, which finds the children by name;
    // a renamed child is no longer found and stops following the level's state.
    const auto& l = look_.layout;
    const auto& c = look_.colours;
    // LevelBtn::Index reads the object's name with std::stoi, so the name has to be a number from
    // the start; a word would make it throw.
    SceneObject& object = Box(parent, "0", 0, 0, l.cellSize, l.cellSize);
    Widgets::Fill(object, c.surface, l.buttonRadius, true);
    // The earned stars lie over their empty slots.
    object.AddComponent<Runtime::Ui::Composite>();
    // A locked level has its own face colour; the button's usual half-fade would hide it.
    object.AddComponent<Runtime::Ui::Button>().disabledAlpha = 1.0f;
    // The box stops 20 short of the cell's bottom, which lifts the centred number by 10 to make
    // room for the stars.
    Label(Box(object, "Number", 0, 0, l.cellSize, l.cellSize - 20.0f), "1", look_.type.number, true, c.text);
    const float starsY = 24.0f;
    // Distance between star centres: with a size of 20 and a gap of 4 the step is 24, and the
    // stars stand at -24, 0 and 24.
    const float step = l.starSize + l.starGap;
    // The order matters twice: "Stars" comes after "Slots" to lie over it, and the stars are added
    // from left to right because LevelBtn::setUp lights the first ones by child index.
    for (const char* row : {"Slots", "Stars"}) {
      SceneObject& stars = Widgets::Filling(object, row);
      const bool earned = std::string(row) == "Stars";
      for (int k = 0; k < 3; ++k)
        Icon(stars, "Star " + std::to_string(k + 1), static_cast<float>(k - 1) * step, starsY, l.starSize,
             look_.icons.star, earned ? c.star : c.emptyStar);
    }
    // Shares the stars' height, since LevelBtn::setUp shows the lock only while the empty slots
    // are hidden.
    Icon(object, "Lock", 0.0f, starsY, l.lockSize, look_.icons.lock, c.lockedText);
    SceneObject& tick = Icon(object, "Tick", 0.0f, 0.0f, l.tickSize, look_.icons.bookmark, c.accent);
    tick.GetComponent<RectTransform>()->Place({1.0f, 1.0f}, {-10.0f, -4.0f}, {l.tickSize, l.tickSize});
    SceneObject& mastery = Icon(object, "Mastery", 0.0f, 0.0f, l.masterySize, look_.icons.mastery, c.mastery);
    mastery.GetComponent<RectTransform>()->Place({0.0f, 1.0f}, {10.0f, -6.0f}, {l.masterySize, l.masterySize});
    // Hidden at first because the three-argument LevelBtn::setUp does not touch this mark; only
    // the one taking a LevelBtnState does.
    mastery.SetActive(false);
    // Added after the children, which LevelBtn::Awake looks up.
    auto& button = object.AddComponent<LevelBtn>();
    button.LockedTextColor = c.lockedText;
    button.UnLockedTextColor = c.text;
    button.LockedButtonColor = c.lockedButton;
    button.UnLockedButtonColor = c.surface;
    return button;
  }

  // The strip's scrolling view across the whole width, its pages side by side in "Content"; only the
  // page in the view shows, so the one beside never crosses another screen sliding past.
  Runtime::Ui::PageScrollView& PageView(SceneObject& strip) const {
    SceneObject& view = Box(strip, "Pages", 0, 0, 0, 0);
    // Fully transparent, so this face is there for the pointer and not for the eye: LevelBtn lets
    // a press on a locked level through to the strip beneath, where a swipe can start.
    Widgets::Fill(view, {0, 0, 0, 0}, 0.0f, true);
    view.AddComponent<Runtime::Ui::RectMask>();
    auto& scroll = view.AddComponent<Runtime::Ui::PageScrollView>();
    Widgets::Filling(view, "Content");
    return scroll;
  }

  // Both directions use the one "previous" icon: a rotation of 0 leaves it as drawn and 180 turns
  // it round for "next". A corner radius of half the size makes the face a circle.
  PageArrows::Arrow Arrow(SceneObject& strip, const char* name, float rotation) const {
    const auto& l = look_.layout;
    SceneObject& object = Box(strip, name, 0, 0, l.arrowSize, l.arrowSize);
    Widgets::Fill(object, look_.colours.surface, l.arrowSize / 2.0f, true);
    auto& button = object.AddComponent<Runtime::Ui::Button>();
    auto& group = object.AddComponent<Runtime::Ui::CanvasGroup>();
    // Icon measures y from the bottom edge, so half the arrow's size centres it.
    SceneObject& icon = Icon(object, "Icon", 0.0f, l.arrowSize / 2.0f, 28.0f, look_.icons.previous, look_.colours.text);
    icon.GetComponent<RectTransform>()->SetRotation(rotation);
    return {&button, &group};
  }

  // Builds the strip of one group, counted from 0, so group 0 is named "Mate 1". The page view
  // comes before the arrows that drive it, and LevelsPanel is added last because its Parts point
  // at everything made before.
  LevelsPanel& GroupStrip(SceneObject& screen, Runtime::TweenManager& tweens,
                          const Runtime::Input* keys, SceneObject& pool, int group) const {
    const auto& l = look_.layout;
    const auto& c = look_.colours;
    // The number after the blank names the group.
    SceneObject& strip = Widgets::Filling(screen, "Mate " + std::to_string(group + 1));
    LevelsPanel::Parts parts;
    parts.group = &strip.AddComponent<Runtime::Ui::CanvasGroup>();
    parts.Container = &pool;
    parts.layout = &PageView(strip);
    const PageArrows::Arrow previous = Arrow(strip, "Previous", 0.0f);
    const PageArrows::Arrow next = Arrow(strip, "Next", 180.0f);
    parts.rangeText = &Label(Box(strip, "Range", 0, 0, 0, 0), "", look_.type.body, false, c.secondaryText);
    parts.arrows = &strip.AddComponent<PageArrows>(tweens, *parts.layout, next, previous);

    // "page [ 3 ] [Go] /8", centred under the grid.
    Label(Box(strip, "Page", 0, 0, 0, 0), look_.texts.pageLabel, look_.type.body, false, c.secondaryText,
          Runtime::Alignment::Right);
    SceneObject& field = Box(strip, "PageNumber", 0, 0, 0, 0);
    Widgets::Fill(field, c.field, l.buttonRadius, true);
    Label(Widgets::Filling(field, "Text"), "", look_.type.body, true, c.text);
    parts.jumpToVal = &field.AddComponent<Runtime::Ui::DigitsField>(keys);
    // Four digits let the player type pages up to 9999.
    parts.jumpToVal->maxLength = 4;
    SceneObject& go = Box(strip, "Go", 0, 0, 0, 0);
    Widgets::Fill(go, c.accent, l.buttonRadius, true);
    parts.jumpToButton = &go.AddComponent<Runtime::Ui::Button>();
    Label(Widgets::Filling(go, "Label"), look_.texts.go, look_.type.body, true, c.onAccent);
    parts.pageCountText = &Label(Box(strip, "PageCount", 0, 0, 0, 0), "", look_.type.body, false, c.secondaryText,
                                 Runtime::Alignment::Left);
    return strip.AddComponent<LevelsPanel>(parts, Grid(), look_.texts.rangePrefix);
  }

  // Only a starting grid: the shape callback in CreateLevelScreen overwrites the columns and sets
  // the scale.
  PageGrid Grid() const { return {look_.layout.cellSize, look_.layout.cellSpacing, look_.layout.columns}; }

 private:
  // Borrowed, so a Builder must not outlive the look it was given.
  const LevelSelectLook& look_;
};

}  // namespace

LevelScreen& CreateLevelScreen(SceneObject& canvasObject, Runtime::TweenManager& tweens, const Runtime::Input* keys,
                               LevelScreen::Services services, int groups, const LevelSelectLook& look) {
  const Builder build(look);
  const auto& l = look.layout;
  const auto& c = look.colours;
  SceneObject& object = Widgets::Filling(canvasObject, "LevelScreen");

  LevelScreen::Parts parts;
  SceneObject& title = Builder::Box(object, "Title", 0, 0, 0, 0);
  parts.title = &Builder::Label(title, "", look.type.title, true, c.text, Runtime::Alignment::Left);
  SceneObject& progress = Builder::Box(object, "Progress", 0, 0, 0, 0);
  parts.caption = &Builder::Label(progress, "", look.type.body, false, c.secondaryText, Runtime::Alignment::Right);
  // Inactive, so buttons parked under it are not shown.
  SceneObject& pool = Builder::Box(object, "Pool", 0, 0, 0, 0);
  pool.SetActive(false);
  parts.Container = &pool;
  // The screen keeps this function after the call ends, so it holds its own copy of the look and
  // makes a Builder for each button. Capturing `build` instead would leave a reference to a look
  // that may be gone, such as the default argument's temporary.
  parts.btnPrefab = [look](SceneObject& parent) -> LevelBtn& { return Builder(look).LevelButton(parent); };
  // Pushed in group order, so the strip at index i belongs to group i.
  for (int group = 0; group < groups; ++group) parts.mates.push_back(&build.GroupStrip(object, tweens, keys, pool, group));

  SceneObject& bookmarks = Widgets::Filling(object, "Bookmarks");
  bookmarks.SetActive(false);
  parts.bookmarkedPanel = &bookmarks.AddComponent<BKMLevelsPanel>(build.PageView(bookmarks), pool, build.Grid());
  // Over the upper half of the grid: the icon, and the words under it.
  SceneObject& notice = Builder::Box(object, "NoBookmarks", 0, 0, 0, 0);
  Builder::Icon(notice, "Icon", 0.0f, 0.0f, 48.0f, look.icons.emptyBookmark, c.secondaryText)
      .GetComponent<RectTransform>()
      ->Place({0.5f, 1.0f}, {0.0f, 0.0f}, {48.0f, 48.0f});
  SceneObject& words = Widgets::Filling(notice, "Text");
  // Starting 72 from the top clears the 48 high icon and leaves 24 between it and the words.
  words.GetComponent<RectTransform>()->Stretch(0.0f, 0.0f, 0.0f, 72.0f);
  Builder::Label(words, look.texts.noBookmarks, look.type.body, false, c.secondaryText, Runtime::Alignment::Top).wrap = true;
  notice.SetActive(false);
  parts.noBookmarkText = &notice;

  // Copies the pointers while `parts` still holds them; it is moved into the screen further down.
  std::vector<PageStrip*> strips(parts.mates.begin(), parts.mates.end());
  strips.push_back(parts.bookmarkedPanel);
  const Widgets::PageScreenRows rows{l.jumpCentre};
  // The callback outlives this call. The title, progress and notice references name scene objects,
  // not locals, while capturing `l` by value copies the layout itself, so nothing here depends on
  // `look` afterwards.
  Widgets::FollowShape(object, [&title, &progress, &notice, strips, l, rows](const Widgets::CanvasShape& shape) {
    const Widgets::PageScreenRects rects = Widgets::LayOutPageScreen(l, rows, shape);
    const Widgets::Rect& safe = shape.safe;
    // The top-left corner is the shared back button's.
    Widgets::PlaceRect(title, {safe.x + l.margin + 72.0f, rects.title.y, 240.0f, 56.0f});
    // Ends one margin inside the safe area's right edge: with a safe width of 1080 from 0 and a
    // margin of 24 it runs from 896 to 1056.
    Widgets::PlaceRect(progress, {safe.x + safe.width - l.margin - 160.0f, rects.title.y, 160.0f, 56.0f});
    for (PageStrip* strip : strips) {
      Widgets::PlacePageStrip(strip->Object(), rects);
      // Columns and scale are set before PlaceButtons, so the buttons are laid out for the new
      // shape and not the previous one.
      strip->grid.columns = rects.columns;
      strip->grid.scale = rects.gridScale;
      strip->PlaceButtons();
    }
    const Widgets::Rect grid = rects.pages;
    Widgets::PlaceRect(notice, {safe.x + 2.0f * l.margin, grid.y + grid.height * 0.5f, safe.width - 4.0f * l.margin,
                                grid.height * 0.5f});
  });

  auto& screen = object.AddComponent<LevelScreen>(
      tweens, services, std::move(parts), LevelScreen::Texts{look.texts.titlePrefix, look.texts.bookmarksTitle, look.texts.ownGroupTitle});
  return screen;
}

Screen& BuildLevelScreen(ScreenSite& site, const std::filesystem::path& look) {
  LevelScreen& screen = CreateLevelScreen(site.canvas, site.tweens, site.keys, {site.screens, site.adverts}, site.groups,
                                          LoadLevelSelectLook(look));
  // The group list is looked up when the game follows, not now, because its row in the table comes
  // later and it does not exist yet.
  site.onFollow([&screen, &screens = site.screens](const ScreenPorts& with) {
    const MateScreen* mates = dynamic_cast<const MateScreen*>(screens.getScreenById("mate_select"));
    // The flag is read at each call, so the answer follows the player's latest choice. If
    // "mate_select" is absent or of another type, the cast gives null and the answer is false.
    screen.Follow(with.catalogue, [mates] { return mates && mates->isBookMarkedMateSelected; });
  });
  return screen;
}

}  // namespace Kora

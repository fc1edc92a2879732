#include "ui/level_select/create_level_screen.h"

#include <string>

#include "runtime/canvas/button.h"
#include "runtime/canvas/canvas_group.h"
#include "runtime/canvas/digits_field.h"
#include "runtime/canvas/image.h"
#include "runtime/canvas/page_scroll_view.h"
#include "runtime/canvas/rect_mask.h"
#include "runtime/canvas/text.h"
#include "runtime/scene.h"
#include "ui/mate_select/mate_screen.h"
#include "ui/widgets/ui_nodes.h"

namespace Kora {
namespace {

using Runtime::SceneObject;
using Runtime::Ui::RectTransform;
using Runtime::Ui::Text;
using Chess::Game::Colour;

constexpr float canvasWidth = 540.0f;

// Lays out one screen from the authored look, in the top-left coordinates of the reference canvas.
class Builder {
 public:
  explicit Builder(const LevelSelectLook& look) : look_(look) {}

  // A rectangle whose top-left corner is (x, y) down from its parent's top-left corner.
  static SceneObject& Box(SceneObject& parent, std::string name, float x, float y, float width, float height) {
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
  // bookmark tick in the top-right corner and the lock where the stars would be.
  LevelBtn& LevelButton(SceneObject& parent) const {
    const auto& l = look_.layout;
    const auto& c = look_.colours;
    SceneObject& object = Box(parent, "0", 0, 0, l.cellSize, l.cellSize);
    Widgets::Fill(object, c.surface, l.buttonRadius, true);
    // A locked level has its own face colour; the button's usual half-fade would hide it.
    object.AddComponent<Runtime::Ui::Button>().disabledAlpha = 1.0f;
    Label(Box(object, "Number", 0, 0, l.cellSize, l.cellSize - 20.0f), "1", look_.type.number, true, c.text);
    const float starsY = 24.0f;
    const float step = l.starSize + l.starGap;
    for (const char* row : {"Slots", "Stars"}) {
      SceneObject& stars = Widgets::Filling(object, row);
      const bool earned = std::string(row) == "Stars";
      for (int k = 0; k < 3; ++k)
        Icon(stars, "Star " + std::to_string(k + 1), static_cast<float>(k - 1) * step, starsY, l.starSize,
             look_.icons.star, earned ? c.star : c.emptyStar);
    }
    Icon(object, "Lock", 0.0f, starsY, l.lockSize, look_.icons.lock, c.lockedText);
    SceneObject& tick = Icon(object, "Tick", 0.0f, 0.0f, l.tickSize, look_.icons.bookmark, c.accent);
    tick.GetComponent<RectTransform>()->Place({1.0f, 1.0f}, {-10.0f, -4.0f}, {l.tickSize, l.tickSize});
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
    const auto& l = look_.layout;
    const float height = 5.0f * l.cellSize + 4.0f * l.cellSpacing;
    SceneObject& view = Box(strip, "Pages", 0, l.gridTop, canvasWidth, height);
    Widgets::Fill(view, {0, 0, 0, 0}, 0.0f, true);
    view.AddComponent<Runtime::Ui::RectMask>();
    auto& scroll = view.AddComponent<Runtime::Ui::PageScrollView>();
    Widgets::Filling(view, "Content");
    return scroll;
  }

  PageArrows::Arrow Arrow(SceneObject& strip, const char* name, float x, float rotation) const {
    const auto& l = look_.layout;
    SceneObject& object = Box(strip, name, x, l.arrowsCentre - l.arrowSize / 2.0f, l.arrowSize, l.arrowSize);
    Widgets::Fill(object, look_.colours.surface, l.arrowSize / 2.0f, true);
    auto& button = object.AddComponent<Runtime::Ui::Button>();
    auto& group = object.AddComponent<Runtime::Ui::CanvasGroup>();
    SceneObject& icon = Icon(object, "Icon", 0.0f, l.arrowSize / 2.0f, 28.0f, look_.icons.previous, look_.colours.text);
    icon.GetComponent<RectTransform>()->SetRotation(rotation);
    return {&button, &group};
  }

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
    const PageArrows::Arrow previous = Arrow(strip, "Previous", l.margin, 0.0f);
    const PageArrows::Arrow next = Arrow(strip, "Next", canvasWidth - l.margin - l.arrowSize, 180.0f);
    const float rangeLeft = l.margin + l.arrowSize;
    parts.rangeText = &Label(Box(strip, "Range", rangeLeft, l.arrowsCentre - l.rowHeight / 2.0f,
                                 canvasWidth - 2.0f * rangeLeft, l.rowHeight),
                             "", look_.type.body, false, c.secondaryText);
    parts.arrows = &strip.AddComponent<PageArrows>(tweens, *parts.layout, next, previous);

    // "page [ 3 ] [Go] /8", centred under the grid.
    const float side = 64.0f;
    const float width = side + l.fieldWidth + l.goWidth + side + 3.0f * l.rowGap;
    float x = (canvasWidth - width) / 2.0f;
    const float top = l.jumpCentre - l.rowHeight / 2.0f;
    Label(Box(strip, "Page", x, top, side, l.rowHeight), look_.texts.pageLabel, look_.type.body, false, c.secondaryText,
          Runtime::Alignment::Right);
    x += side + l.rowGap;
    SceneObject& field = Box(strip, "PageNumber", x, top, l.fieldWidth, l.rowHeight);
    Widgets::Fill(field, c.field, l.buttonRadius, true);
    Label(Widgets::Filling(field, "Text"), "", look_.type.body, true, c.text);
    parts.jumpToVal = &field.AddComponent<Runtime::Ui::DigitsField>(keys);
    parts.jumpToVal->maxLength = 4;
    x += l.fieldWidth + l.rowGap;
    SceneObject& go = Box(strip, "Go", x, top, l.goWidth, l.rowHeight);
    Widgets::Fill(go, c.accent, l.buttonRadius, true);
    parts.jumpToButton = &go.AddComponent<Runtime::Ui::Button>();
    Label(Widgets::Filling(go, "Label"), look_.texts.go, look_.type.body, true, c.onAccent);
    x += l.goWidth + l.rowGap;
    parts.pageCountText = &Label(Box(strip, "PageCount", x, top, side, l.rowHeight), "", look_.type.body, false,
                                 c.secondaryText, Runtime::Alignment::Left);
    return strip.AddComponent<LevelsPanel>(parts, Grid(), look_.texts.rangePrefix);
  }

  PageGrid Grid() const { return {look_.layout.cellSize, look_.layout.cellSpacing, look_.layout.columns}; }

 private:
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
  // The top-left corner is the shared back button's.
  const float titleLeft = l.margin + 72.0f;
  parts.title = &Builder::Label(
      Builder::Box(object, "Title", titleLeft, l.titleCentre - 28.0f, 240.0f, 56.0f), "", look.type.title, true, c.text,
      Runtime::Alignment::Left);
  parts.caption = &Builder::Label(
      Builder::Box(object, "Progress", canvasWidth - l.margin - 160.0f, l.titleCentre - 28.0f, 160.0f, 56.0f), "",
      look.type.body, false, c.secondaryText, Runtime::Alignment::Right);
  SceneObject& pool = Builder::Box(object, "Pool", 0, 0, 0, 0);
  pool.SetActive(false);
  parts.Container = &pool;
  parts.btnPrefab = [look](SceneObject& parent) -> LevelBtn& { return Builder(look).LevelButton(parent); };
  for (int group = 0; group < groups; ++group) parts.mates.push_back(&build.GroupStrip(object, tweens, keys, pool, group));

  SceneObject& bookmarks = Widgets::Filling(object, "Bookmarks");
  bookmarks.SetActive(false);
  parts.bookmarkedPanel = &bookmarks.AddComponent<BKMLevelsPanel>(build.PageView(bookmarks), pool, build.Grid());
  const float gridHeight = 5.0f * l.cellSize + 4.0f * l.cellSpacing;
  const float noticeWidth = canvasWidth - 4.0f * l.margin;
  SceneObject& notice = Builder::Box(object, "NoBookmarks", 2.0f * l.margin, l.gridTop, noticeWidth, gridHeight / 2.0f);
  Builder::Icon(notice, "Icon", 0.0f, gridHeight / 2.0f - 24.0f, 48.0f, look.icons.emptyBookmark, c.secondaryText);
  Builder::Label(Builder::Box(notice, "Text", 0, 72.0f, noticeWidth, gridHeight / 2.0f - 72.0f), look.texts.noBookmarks,
                 look.type.body, false, c.secondaryText, Runtime::Alignment::Top)
      .wrap = true;
  notice.SetActive(false);
  parts.noBookmarkText = &notice;

  auto& screen = object.AddComponent<LevelScreen>(
      tweens, services, std::move(parts), LevelScreen::Texts{look.texts.titlePrefix, look.texts.bookmarksTitle});
  return screen;
}

Screen& BuildLevelScreen(ScreenSite& site, const std::filesystem::path& look) {
  LevelScreen& screen = CreateLevelScreen(site.canvas, site.tweens, site.keys, {site.screens, site.adverts}, site.groups,
                                          LoadLevelSelectLook(look));
  site.onFollow([&screen, &screens = site.screens](const ScreenPorts& with) {
    const MateScreen* mates = dynamic_cast<const MateScreen*>(screens.getScreenById("mate_select"));
    screen.Follow(with.catalogue, [mates] { return mates && mates->isBookMarkedMateSelected; });
  });
  return screen;
}

}  // namespace Kora

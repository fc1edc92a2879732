#include "ui/mate_select/create_mate_screen.h"

#include <algorithm>

#include "runtime/canvas/layout_group.h"
#include "runtime/scene.h"
#include "ui/widgets/screen_layout.h"
#include "ui/widgets/ui_nodes.h"

namespace Kora {
namespace {

using namespace Widgets;
using Runtime::Alignment;
using Runtime::SceneObject;
using Runtime::Vec2;

// A round button of an entry, at `fromRight` from the entry's right edge, centred on its height.
Runtime::Ui::Button& RoundButton(SceneObject& entry, const char* name, float fromRight, float size,
                                 Chess::Game::Colour fill, const std::string& icon, Chess::Game::Colour ink,
                                 const MateSelectLook& look) {
  SceneObject& object = Node(entry, name, {1.0f, 0.5f}, {-fromRight, 0.0f}, {size, size});
  // A corner radius of half the size makes the square a circle.
  Fill(object, fill, size * 0.5f, true);
  const float iconSize = look.layout.iconSize;
  Picture(Node(object, "Icon", {0.5f, 0.5f}, {0.0f, 0.0f}, {iconSize, iconSize}), icon, ink);
  return object.AddComponent<Runtime::Ui::Button>();
}

// Across the entry from `left` to `right` of its edges, `height` high, its top `top` below the
// entry's top (or, with `fromBottom`, its bottom that far above the entry's bottom).
SceneObject& Band(SceneObject& entry, const char* name, float left, float right, float top, float height,
                  bool fromBottom = false) {
  SceneObject& object = entry.GetScene().CreateObject(name, &entry);
  auto& rect = object.AddComponent<Runtime::Ui::RectTransform>();
  const float edge = fromBottom ? 0.0f : 1.0f;
  rect.SetAnchors({0.0f, edge}, {1.0f, edge});
  rect.SetPivot({0.0f, edge});
  rect.SetSizeDelta({-(left + right), height});
  rect.SetAnchoredPosition({left, fromBottom ? top : -top});
  return object;
}

// A card: the title (first child, written by the screen), the progress caption and bar on the left,
// the bookmark and play buttons on the right; the card itself is a button too. Its parts keep to
// their edges, so the card may take any width the list gives it.
MateBtn& BuildEntry(SceneObject& container, const MateSelectLook& look, const MateSelectServices& services) {
  const auto& c = look.colours;
  const auto& l = look.layout;
  SceneObject& entry = Node(container, "Entry", {0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, l.entryHeight});
  Fill(entry, c.surface, l.cardRadius, true);
  entry.AddComponent<Runtime::Ui::Button>();

  const float buttons = l.playSize + l.buttonGap + l.bookmarkSize + l.buttonGap;
  const float right = l.entryPadding + buttons;
  const float titleHeight = l.entryHeight * 0.3f;
  SceneObject& title = Band(entry, "Title", l.entryPadding, right, l.entryPadding, titleHeight);
  Label(title, look.type.entryTitle, true, c.text, Alignment::Left);

  auto& mateBtn = entry.AddComponent<MateBtn>(services);
  SceneObject& caption = Band(entry, "Progress", l.entryPadding, right, l.entryPadding + titleHeight + 8.0f,
                              look.type.caption + 8.0f);
  mateBtn.levelText = &Label(caption, look.type.caption, false, c.secondaryText, Alignment::Left);
  mateBtn.masteredText = look.texts.mastered;

  SceneObject& track = Band(entry, "ProgressBar", l.entryPadding, right, l.entryPadding, l.barHeight, true);
  Fill(track, c.track, l.barHeight * 0.5f);
  SceneObject& fill = Filling(track, "Fill");
  Fill(fill, c.accent, l.barHeight * 0.5f);
  mateBtn.progressBar = fill.GetComponent<Runtime::Ui::RectTransform>();

  mateBtn.playButton =
      &RoundButton(entry, "Play", l.entryPadding, l.playSize, c.accent, look.playIcon, c.onAccent, look);
  mateBtn.bookmarkButton = &RoundButton(entry, "Bookmarks", l.entryPadding + l.playSize + l.buttonGap,
                                        l.bookmarkSize, c.quietButton, look.bookmarkIcon, c.text, look);
  return mateBtn;
}

}  // namespace

MateScreen& CreateMateScreen(SceneObject& canvasObject, Runtime::TweenManager& tweens, MateSelectServices services,
                             int groups, const MateSelectLook& look) {
  const auto& l = look.layout;
  SceneObject& object = canvasObject.GetScene().CreateObject("MateScreen", &canvasObject);
  object.AddComponent<Runtime::Ui::RectTransform>().Stretch(0, 0, 0, 0);
  object.AddComponent<Runtime::Ui::CanvasGroup>();
  // A hit target: while the list is shown, the board behind it takes no pointer.
  Fill(Filling(object, "Background"), look.colours.background, 0.0f, true);

  SceneObject& title = Node(object, "Title", {0.5f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 56.0f});
  Label(title, look.type.title, true, look.colours.text, Alignment::Centre).text = look.texts.title;

  // The cards one under the other, standing; lying, two to a row.
  SceneObject& list = Node(object, "Container", {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
  auto& layout = list.AddComponent<Runtime::Ui::GridLayout>();
  layout.spacing = l.entrySpacing;
  layout.rowSpacing = l.entrySpacing;
  Widgets::FollowShape(object, [&title, &list, &layout, l](const Widgets::CanvasShape& shape) {
    const Widgets::Rect& safe = shape.safe;
    const float top = safe.y + safe.height;
    const float across = safe.width - 2.0f * l.margin;
    Widgets::PlaceRect(title, {safe.x + l.margin, top - l.titleCentre - 28.0f, across, 56.0f});
    layout.columns = shape.landscape ? 2 : 1;
    const float cell = shape.landscape ? std::min((across - l.entrySpacing) * 0.5f, l.maxContentWidth)
                                   : std::min(across, l.maxContentWidth);
    // A row more than the room holds at the authored size (the player's own group beside four
    // catalogue groups, lying) draws the cards lower and closer, down to what their parts need.
    int shown = 0;
    for (int i = 0; i < list.ChildCount(); ++i) shown += list.Child(i).ActiveSelf() ? 1 : 0;
    const int rows = (shown + layout.columns - 1) / layout.columns;
    const float room = safe.height - l.listTop - l.margin;
    const bool crowded = rows > 1 && rows * l.entryHeight + (rows - 1) * l.entrySpacing > room;
    const float gap = crowded ? l.entrySpacing * 0.5f : l.entrySpacing;
    const float height = crowded ? std::clamp((room - (rows - 1) * gap) / rows, l.entryHeight * 0.93f, l.entryHeight)
                                 : l.entryHeight;
    layout.spacing = layout.rowSpacing = gap;
    layout.cellSize = {cell, height};
    Widgets::PlaceRect(list, {safe.x + l.margin, safe.y + l.margin, across, std::max(safe.height - l.listTop - l.margin, 0.0f)});
    layout.Apply();
  });
  auto& screen = object.AddComponent<MateScreen>(
      tweens, services,
      [look](SceneObject& container, const MateSelectServices& on) -> MateBtn& { return BuildEntry(container, look, on); },
      look.texts.entryPrefix);
  screen.screenId = "mate_select";
  screen.ownGroupTitle = look.texts.ownGroup;
  screen.container = &list;
  screen.generateButtons(groups);
  layout.Apply();
  return screen;
}

Screen& BuildMateScreen(ScreenSite& site, const std::filesystem::path& look) {
  MateScreen& screen = CreateMateScreen(site.canvas, site.tweens, {site.screens, site.adverts}, site.groups,
                                        LoadMateSelectLook(look));
  site.onFollow([&screen](const ScreenPorts& with) { screen.Follow(with.catalogue, with.analytics); });
  return screen;
}

}  // namespace Kora

/*
 * Shows the training themes as a grid of tiles and starts a run on the one tapped.
 * BuildThemesScreen makes the objects and registers Follow, which creates the tiles, fills in
 * their shares and has Place lay them out for the canvas shape. Each later showing ends the
 * current run and refreshes the shares, while the tiles themselves stay. Tiles and themes are
 * matched by index, so their order matters.
 */
#include "ui/themes/themes_screen.h"

#include <algorithm>
#include <cmath>

#include "ui/menu_kit/menu_widgets.h"
#include "ui/widgets/screen_layout.h"

namespace Kora {

using Runtime::SceneObject;

ThemesScreen::ThemesScreen(Runtime::TweenManager& tweens, Chess::Game::ScreenNavigator& screens, SceneObject& grid,
                           MenuLook look)
    : Screen(tweens), screens_(screens), grid_(grid), look_(std::move(look)) {
  screenId = "themes";
}

// Meant to be called once per screen, since it appends to tiles_ and subscribes to the shape. The
// tiles start with empty rectangles; Place gives them their real ones.
void ThemesScreen::Follow(Chess::Game::TrainingRuns& runs) {
  runs_ = &runs;
  const MenuLook::Colours& c = look_.colours;
  for (const Chess::Game::ThemeShare& theme : runs.Themes()) {
    SceneObject& tile = Menu::Node(grid_, "Theme " + theme.tag, {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    Menu::Fill(tile, c.surface, look_.layout.buttonRadius, true);
    SceneObject& name = Menu::Filling(tile, "Name");
    Menu::Label(name, theme.name, look_.Number("nameSize", 20.0f), true, c.text, Runtime::Alignment::Left);
    SceneObject& share = Menu::Filling(tile, "Share");
    // The share's text starts empty and is filled by ShowShares. The pointers lead to scene
    // objects, not into tiles_, so the vector may grow freely.
    Tile made{theme.tag, &tile, &name, &share,
              &Menu::Label(share, "", look_.type.caption, false, c.secondaryText, Runtime::Alignment::Left)};
    // The tag is copied into the handler because `theme` is gone once the loop moves on.
    tile.AddComponent<Runtime::Ui::Button>().onClick.Add([this, tag = theme.tag] {
      if (!runs_) return;
      runs_->StartThemeRun(tag);
      // The game screen opens only if starting the run left it with a line to play; otherwise the
      // player stays here.
      if (runs_->RunLine()) screens_.show("game");
    });
    tiles_.push_back(made);
  }
  ShowShares();
  Widgets::FollowShape(grid_, [this](const Widgets::CanvasShape& shape) { Place(shape); });
}

void ThemesScreen::OnShowing() {
  Screen::OnShowing();
  if (!runs_) return;
  runs_->EndRun();
  ShowShares();
}

void ThemesScreen::ShowShares() {
  // Relies on Themes() keeping the order it had in Follow; the double bound covers lists of
  // different length.
  const std::vector<Chess::Game::ThemeShare> themes = runs_->Themes();
  for (size_t i = 0; i < tiles_.size() && i < themes.size(); i++) {
    const Chess::Game::ThemeShare& theme = themes[i];
    // Solving 7 of 12 gives 58.33, shown as 58%. A theme without levels shows 0% instead of
    // dividing by zero.
    const long percent = theme.count == 0 ? 0 : std::lround(100.0 * theme.solved / theme.count);
    tiles_[i].share->text = std::to_string(theme.count) + " · " + std::to_string(percent) + "% " + look_.Text("solved");
  }
}

// Columns of at least the look's tile width, rows sharing the height below the title row.
void ThemesScreen::Place(const Widgets::CanvasShape& shape) const {
  if (tiles_.empty()) return;
  const float margin = look_.layout.margin;
  const float padding = look_.Number("tilePadding", 16.0f);
  const float gap = look_.Number("tileGap", 8.0f);
  const float minWidth = look_.Number("tileMinWidth", 220.0f);
  const float maxHeight = look_.Number("tileMaxHeight", 72.0f);
  const Widgets::Rect& safe = shape.safe;
  const float width = safe.width - 2.0f * margin;
  // The added gap offsets the one the last column doesn't need: a width of 492 gives (492 + 8) /
  // (220 + 8) = 2.19, so 2 columns, each (492 - 8) / 2 = 242 wide. A narrower shape still gets one
  // column.
  const int columns = std::max(1, static_cast<int>((width + gap) / (minWidth + gap)));
  const int rows = (static_cast<int>(tiles_.size()) + columns - 1) / columns;
  // y grows upwards here, so `top` is the upper edge of the first row and later rows subtract from
  // it.
  const float top = safe.y + safe.height - look_.Number("listTop", 104.0f);
  const float height = top - safe.y - margin;
  const float tileWidth = (width - gap * static_cast<float>(columns - 1)) / static_cast<float>(columns);
  // With 13 rows in a height of 832, the 12 gaps take 96 and each tile gets 736 / 13 = 56.6. Few
  // rows stop at the maximum height and leave the rest empty below.
  const float tileHeight = std::min(maxHeight, (height - gap * static_cast<float>(rows - 1)) / static_cast<float>(rows));
  for (size_t i = 0; i < tiles_.size(); i++) {
    const int row = static_cast<int>(i) / columns;
    const int column = static_cast<int>(i) % columns;
    Widgets::PlaceRect(*tiles_[i].object, {safe.x + margin + static_cast<float>(column) * (tileWidth + gap),
                                           top - static_cast<float>(row + 1) * tileHeight - static_cast<float>(row) * gap,
                                           tileWidth, tileHeight});
    // The name above the middle, the share below it.
    const float lineWidth = tileWidth - 2.0f * padding;
    // Measured from the tile's own corner: in a tile 56.6 high the name spans 28.3 to 54.3 and the
    // share 4.3 to 26.3.
    Widgets::PlaceRect(*tiles_[i].name, {padding, tileHeight * 0.5f, lineWidth, 26.0f});
    Widgets::PlaceRect(*tiles_[i].shareLine, {padding, tileHeight * 0.5f - 24.0f, lineWidth, 22.0f});
  }
}

Screen& BuildThemesScreen(ScreenSite& site, const std::filesystem::path& lookFile) {
  MenuLook look = LoadMenuLook(lookFile);
  SceneObject& screen = Menu::ScreenObject(site.canvas, "ThemesScreen", look);
  Menu::TitleRow(screen, look.Text("title"), look);
  SceneObject& grid = Menu::Filling(screen, "Grid");
  // The look is moved away here, so everything else that reads it has to come before.
  auto& themes = screen.AddComponent<ThemesScreen>(site.tweens, site.screens, grid, std::move(look));
  site.onFollow([&themes](const ScreenPorts& with) { themes.Follow(with.runs); });
  return themes;
}

}  // namespace Kora

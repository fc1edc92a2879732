/*
 * Builds the settings screen's objects from a look and hands the controls that matter later to a
 * SettingsScreen component. Heights are worked out first, because the board card and the placing
 * of what lies under it must agree on them. BoardCard turns each setting into a row of cells, and
 * each cell into a BoardChoice whose two functions test and write one field of the board settings,
 * so the screen can treat swatches and captioned segments alike. VolumeRow makes the two sliders.
 * A shape callback places the two columns and the bottom line, one way standing and another lying.
 */
#include "ui/settings/create_settings_screen.h"

#include <algorithm>

#include "board_view/board_look.h"
#include "runtime/canvas/composite.h"
#include "runtime/scene.h"
#include "ui/menu_kit/menu_widgets.h"
#include "ui/widgets/screen_layout.h"

namespace Kora {
namespace {

using Chess::Game::BoardSettings;
using Runtime::SceneObject;
using Runtime::Vec2;

// Used twice in BoardRow: as the width of the row's name and as the left inset of its cells, so
// the two meet without overlapping.
constexpr float kChoiceLabelWidth = 136.0f;
constexpr float kSegmentGap = 6.0f;
// Must equal the number of rows BoardCard makes (rows 0 to 6), since the card's height is reckoned
// from it: a row added there without raising this would run past the card's bottom.
constexpr int kChoiceRows = 7;

// The board card's rows, as the look authors them.
float RowHeight(const MenuLook& look) { return look.Number("choiceRowHeight", 52.0f); }
// Shared by BoardRow, which steps from row to row with it, and BoardCardHeight, which sums it, so
// a changed look moves the rows and the card's edge together.
float RowGap(const MenuLook& look) { return look.Number("choiceRowGap", 8.0f); }

// Seven rows have six gaps between them, with one spacing above and one below. At the fallback
// values that is 7 * 52 + 6 * 8 = 412, plus twice the look's spacing.
float BoardCardHeight(const MenuLook& look) {
  return kChoiceRows * RowHeight(look) + (kChoiceRows - 1) * RowGap(look) + 2.0f * look.layout.spacing;
}

// A row of the board card: its name on the left, `count` equal cells on the right.
struct ChoiceRow {
  // Points at the row's "Choices" object, which lives in the scene; the ChoiceRow itself is a
  // short-lived value used while the cells are made.
  SceneObject* cells;
  int count;
  // Cells share the strip by fractions of its width, so they follow it when it is resized: cell 1
  // of 4 runs from 0.25 to 0.5. The cast to float comes before the division, as whole numbers
  // would give 0 for each index below `count`. `count` must not be zero.
  SceneObject& Cell(int index, std::string name) const {
    SceneObject& cell = cells->GetScene().CreateObject(std::move(name), cells);
    auto& rect = cell.AddComponent<Runtime::Ui::RectTransform>();
    rect.SetAnchors({static_cast<float>(index) / count, 0.0f}, {static_cast<float>(index + 1) / count, 1.0f});
    // On top of stretched anchors the size is a difference: each cell is narrower than its share
    // by the gap, and as tall as the strip.
    rect.SetSizeDelta({-kSegmentGap, 0.0f});
    return cell;
  }
};

// `name` serves both as the object's name and as the key of the row's text in the look. `row`
// counts from 0 at the top: with the fallback sizes row 2 starts 2 * (52 + 8) = 120 below the
// card's top spacing.
ChoiceRow BoardRow(SceneObject& card, const std::string& name, const MenuLook& look, int row, int count) {
  const float top = look.layout.spacing + row * (RowHeight(look) + RowGap(look));
  SceneObject& strip = Menu::Across(card, name, look.layout.spacing, top, RowHeight(look));
  SceneObject& label = Menu::Filling(strip, "Label");
  // Both horizontal anchors lie on the left edge, so the width set next is the label's real width
  // and not a difference from the strip's.
  label.GetComponent<Runtime::Ui::RectTransform>()->SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
  label.GetComponent<Runtime::Ui::RectTransform>()->SetSizeDelta({kChoiceLabelWidth, 0.0f});
  // With the pivot on the left edge the label's width extends to the right from there, up to where
  // the cells begin.
  label.GetComponent<Runtime::Ui::RectTransform>()->SetPivot({0.0f, 0.5f});
  Menu::Label(label, look.Text(name), look.type.caption + 2.0f, false, look.colours.text, Runtime::Alignment::Left);
  SceneObject& cells = Menu::Filling(strip, "Choices");
  cells.GetComponent<Runtime::Ui::RectTransform>()->Stretch(kChoiceLabelWidth, 0.0f, 0.0f, 0.0f);
  return {&cells, count};
}

// A segment with a caption: the setting's value it stands for.
BoardChoice Segment(const ChoiceRow& row, int index, const std::string& caption, const MenuLook& look,
                    std::function<bool(const BoardSettings&)> chosen, std::function<void(BoardSettings&)> choose) {
  SceneObject& cell = row.Cell(index, caption);
  BoardChoice choice;
  // The resting colours are kept with the choice because SettingsScreen::ShowBoardChoices paints
  // over the face and the caption, and needs them to put an unchosen segment back.
  choice.idleFace = look.colours.raised;
  choice.idleInk = look.colours.text;
  choice.face = &Menu::Fill(cell, choice.idleFace, 12.0f, true);
  choice.caption = &Menu::Label(Menu::Filling(cell, "Caption"), caption, look.type.caption, true, choice.idleInk);
  choice.button = &cell.AddComponent<Runtime::Ui::Button>();
  choice.chosen = std::move(chosen);
  choice.choose = std::move(choose);
  return choice;
}

// A swatch of a colour scheme, two squares of each kind, ringed while chosen.
BoardChoice Swatch(const ChoiceRow& row, int index, const std::string& name, const Chess::Game::BoardTheme& squares,
                   const MenuLook& look, Chess::Game::BoardColours colours) {
  SceneObject& cell = row.Cell(index, name);
  BoardChoice choice;
  choice.idleFace = look.colours.surface;
  // The ring is a square as high as the row, and the squares inside are 10 smaller, which leaves a
  // rim of 5 on each side to show the accent. At the fallback height of 52 the board is 42 wide
  // and each dark square 21.
  const float ringSide = RowHeight(look);
  SceneObject& ring = Menu::Node(cell, "Ring", {0.5f, 0.5f}, {0.0f, 0.0f}, {ringSide, ringSide});
  // The face is the ring and not the whole cell, so choosing the scheme recolours the rim around
  // the squares. A swatch leaves `caption` null, which is why the screen tests it before painting.
  choice.face = &Menu::Fill(ring, choice.idleFace, 12.0f, true);
  const float side = ringSide - 10.0f;
  SceneObject& board = Menu::Node(ring, "Squares", {0.5f, 0.5f}, {0.0f, 0.0f}, {side, side});
  Menu::Fill(board, squares.lightSquares.normal, 8.0f);
  // The whole board is filled light first; dark squares over the top left and bottom right
  // quarters then leave the other two light, which makes the chequer.
  for (const Vec2 corner : {Vec2{0.0f, 1.0f}, Vec2{1.0f, 0.0f}})
    Menu::Fill(Menu::Node(board, "Dark", corner, {0.0f, 0.0f}, {side * 0.5f, side * 0.5f}), squares.darkSquares.normal, 0.0f);
  choice.button = &cell.AddComponent<Runtime::Ui::Button>();
  // The scheme is captured by value: both functions are called long after this one has returned.
  choice.chosen = [colours](const BoardSettings& now) { return now.colours == colours; };
  choice.choose = [colours](BoardSettings& next) { next.colours = colours; };
  return choice;
}

// The board card: colours, pieces, coordinates, animation, the board turned by hand; then the
// interface around it and the size of the texts.
std::vector<BoardChoice> BoardCard(SceneObject& card, const MenuLook& look) {
  using namespace Chess::Game;
  std::vector<BoardChoice> choices;
  const BoardLook board = LoadBoardLook();
  // The 4 here, the four entries of `schemes` and the loop's limit belong together; a further
  // scheme needs all three changed.
  const ChoiceRow colours = BoardRow(card, "boardColours", look, 0, 4);
  const std::pair<const char*, BoardColours> schemes[] = {{"Green", BoardColours::Green},
                                                          {"Walnut", BoardColours::Walnut},
                                                          {"Slate", BoardColours::Slate},
                                                          {"Colour safe", BoardColours::ColourSafe}};
  // The colours are looked up by the scheme's enum value and not by the loop's index, so the
  // swatches can be reordered without showing one scheme's squares and choosing another.
  for (int i = 0; i < 4; ++i)
    choices.push_back(Swatch(colours, i, schemes[i].first, board.schemes[static_cast<int>(schemes[i].second)].squares,
                             look, schemes[i].second));

  // Makes a row of segments for one setting. `values` pairs a text key with the value it stands
  // for, and `field` is a pointer to the member of BoardSettings, so the same code serves enums
  // and the bool of "flipBoard". The number of cells comes from the array's size.
  auto segments = [&](const char* name, int row, auto values, auto field) {
    const ChoiceRow cells = BoardRow(card, name, look, row, static_cast<int>(values.size()));
    for (int i = 0; i < static_cast<int>(values.size()); ++i) {
      const auto value = values[i].second;
      // `field` and `value` are copied into the two functions, since the locals around them are
      // gone by the time a segment is pressed.
      choices.push_back(Segment(
          cells, i, look.Text(values[i].first), look, [field, value](const BoardSettings& now) { return now.*field == value; },
          [field, value](BoardSettings& next) { next.*field = value; }));
    }
  };
  segments("pieceSet", 1, std::array{std::pair{"pieceClassic", PieceSet::Classic}, std::pair{"pieceFlat", PieceSet::Flat}},
           &BoardSettings::pieces);
  segments("coordinates", 2,
           std::array{std::pair{"coordinatesInside", Coordinates::Inside}, std::pair{"coordinatesOutside", Coordinates::Outside},
                      std::pair{"coordinatesOff", Coordinates::Off}},
           &BoardSettings::coordinates);
  segments("animation", 3,
           std::array{std::pair{"animationOff", AnimationSpeed::Off}, std::pair{"animationFast", AnimationSpeed::Fast},
                      std::pair{"animationNormal", AnimationSpeed::Normal}},
           &BoardSettings::animation);
  segments("flipBoard", 4, std::array{std::pair{"flipOff", false}, std::pair{"flipOn", true}}, &BoardSettings::flipped);
  segments("interface", 5,
           std::array{std::pair{"interfaceLight", InterfaceTheme::Light}, std::pair{"interfaceDark", InterfaceTheme::Dark}},
           &BoardSettings::theme);
  segments("textSize", 6, std::array{std::pair{"textNormal", TextSize::Normal}, std::pair{"textLarge", TextSize::Large}},
           &BoardSettings::textSize);
  // The order is that of the card: the four swatches, then the segments row by row, left to right.
  return choices;
}

// One volume of the sound card: icon and name on a line, the slider under them.
Runtime::Ui::Slider& VolumeRow(SceneObject& card, std::string name, const MenuLook& look, float top,
                               const std::string& icon, std::string label) {
  const MenuLook::Layout& l = look.layout;
  const MenuLook::Colours& c = look.colours;
  // The row is 32 for the name and 56 for the slider, 88 together; `rowHeight` in
  // CreateSettingsScreen repeats that sum and has to change with it.
  SceneObject& row = Menu::Across(card, std::move(name), l.margin, top, 32.0f + 56.0f);
  Menu::Picture(Menu::Node(row, "Icon", {0.0f, 1.0f}, {0.0f, -4.0f}, {24.0f, 24.0f}), icon, c.secondaryText);
  SceneObject& text = Menu::Across(row, "Label", 0.0f, 0.0f, 32.0f);
  // Keeps the name clear of the icon on the left (24 wide and a gap of 12) and of the slider's 56
  // below.
  text.GetComponent<Runtime::Ui::RectTransform>()->Stretch(36.0f, 56.0f, 0.0f, 0.0f);
  Menu::Label(text, std::move(label), look.type.body, false, c.text, Runtime::Alignment::Left);

  // A touch target 56 high around a thin track.
  SceneObject& slider = Menu::Across(row, "Slider", 0.0f, 32.0f, 56.0f);
  // Fully transparent, so nothing is drawn, yet the object has a face over the full 56 and not
  // just over the track.
  Menu::Fill(slider, {0.0f, 0.0f, 0.0f, 0.0f}, 0.0f, true);
  // The knob sits on the track.
  slider.AddComponent<Runtime::Ui::Composite>();
  const float track = look.Number("trackHeight", 8.0f);
  SceneObject& background = Menu::Filling(slider, "Track");
  // Equal insets centre the track: with a height of 8, (56 - 8) / 2 = 24 above and below.
  background.GetComponent<Runtime::Ui::RectTransform>()->Stretch(0.0f, (56.0f - track) * 0.5f, 0.0f, (56.0f - track) * 0.5f);
  Menu::Fill(background, c.raised, track * 0.5f);
  SceneObject& fill = slider.GetScene().CreateObject("Fill", &slider);
  auto& fillRect = fill.AddComponent<Runtime::Ui::RectTransform>();
  // Anchored to the middle line across the full width, so `track` is its true height and it lies
  // exactly over the background.
  fillRect.SetAnchors({0.0f, 0.5f}, {1.0f, 0.5f});
  fillRect.SetSizeDelta({0.0f, track});
  Menu::Fill(fill, c.accent, track * 0.5f);
  const float knob = look.Number("handleSize", 28.0f);
  SceneObject& handle = Menu::Node(slider, "Handle", {1.0f, 0.5f}, {0.0f, 0.0f}, {knob, knob});
  // The centre of the knob, not its edge, sits on the anchor point, so at the end of the track
  // half of it reaches beyond.
  handle.GetComponent<Runtime::Ui::RectTransform>()->SetPivot({0.5f, 0.5f});
  Menu::Fill(handle, c.text, knob * 0.5f).shadow = Runtime::Ui::Shadow{{0.0f, -2.0f}, 6.0f, {0.0f, 0.0f, 0.0f, 0.35f}};
  return slider.AddComponent<Runtime::Ui::Slider>();
}

}  // namespace

MenuLook LoadSettingsLook() { return LoadMenuLook(MenuAssetPath("settings.json")); }

// The screen keeps references to `audio`, `urls` and `board`, so they must outlive it. The texts
// and colours it needs later are copied out of `look` through the parts.
SettingsScreen& CreateSettingsScreen(SceneObject& canvasObject, Runtime::TweenManager& tweens, AudioManager& audio,
                                     Platform::UrlOpener& urls, Chess::Game::BoardSettingsPort& board,
                                     const MenuLook& look) {
  const MenuLook::Layout& l = look.layout;
  SceneObject& screen = Menu::ScreenObject(canvasObject, "SettingsScreen", look);
  Menu::TitleRow(screen, look.Text("title"), look);
  // Standing, the board card and under it the sound card and the links, in one column; lying, the
  // board card on the left and the rest on the right.
  SceneObject& boardColumn = Menu::Filling(screen, "BoardColumn");
  SceneObject& body = Menu::Filling(screen, "Body");
  const float cardTop = look.Number("soundCardTop", 120.0f);
  const float boardHeight = BoardCardHeight(look);
  // The cards' content width with a margin on either side: the column is placed by its outer edge.
  const float columnWidth = look.layout.maxContentWidth + 2.0f * look.layout.margin;
  // Along the bottom edge: under the column standing, under the right-hand column lying (the board
  // card fills the left one to the bottom).
  SceneObject& about = Menu::Node(screen, "About", {0.5f, 0.0f}, {0.0f, 0.0f}, {400.0f, 28.0f});
  const Vec2 aboutAt{0.0f, l.margin + 16.0f};
  // The numbers are captured by value and the objects by reference: those belong to the scene and
  // not to this function, so the callback can use them after it returns. `drop` is how far the
  // body's top lies below the board column's while standing.
  Widgets::FollowShape(body, [&boardColumn, &body, &about, aboutAt, columnWidth, drop = boardHeight + 2.0f * l.spacing](
                                 const Widgets::CanvasShape& shape) {
    const Vec2 aboutSize{400.0f, 28.0f};
    if (!shape.landscape) {
      const Widgets::Rect column = Widgets::Middle(shape.safe, columnWidth);
      Widgets::PlaceRect(boardColumn, column);
      // Heights run up from the bottom, so cutting the height while keeping y lowers the top edge.
      // The sound card then starts `cardTop` below that edge, which puts it 2 * spacing under the
      // board card.
      Widgets::PlaceRect(body, {column.x, column.y, column.width, column.height - drop});
      Widgets::PlaceRect(about, Widgets::At(column, {0.5f, 0.0f}, aboutAt, aboutSize));
      return;
    }
    // Each column takes at most half the safe width and the pair is centred. For a safe width of
    // 1000 and a column width of 400, 200 stays over and the left column starts 100 in; at 700
    // both are 350 and nothing is left at the sides.
    const float width = std::min(columnWidth, shape.safe.width * 0.5f);
    const float left = shape.safe.x + (shape.safe.width - 2.0f * width) * 0.5f;
    Widgets::PlaceRect(boardColumn, {left, shape.safe.y, width, shape.safe.height});
    const Widgets::Rect right{left + width, shape.safe.y, width, shape.safe.height};
    Widgets::PlaceRect(body, right);
    Widgets::PlaceRect(about, Widgets::At(right, {0.5f, 0.0f}, aboutAt, aboutSize));
  });
  SceneObject& boardCard = Menu::Card(boardColumn, "BoardCard", look, cardTop, boardHeight);

  // The full height of one VolumeRow, name and slider.
  const float rowHeight = 88.0f;
  const float cardHeight = 2.0f * rowHeight + 3.0f * l.spacing + 16.0f;
  SceneObject& card = Menu::Card(body, "SoundCard", look, cardTop, cardHeight);
  SettingsScreen::Parts parts;
  parts.boardChoices = BoardCard(boardCard, look);
  parts.accent = look.colours.accent;
  parts.onAccent = look.colours.onAccent;
  parts.soundSlider = &VolumeRow(card, "Effects", look, l.margin, "icons/speaker.svg", look.Text("sound"));
  parts.volumeSlider = &VolumeRow(card, "Music", look, l.margin + rowHeight + l.spacing, "icons/music.svg",
                                  look.Text("music"));

  // Measured from the body's top like the sound card, so the button keeps its distance below that
  // card in both layouts.
  const float linksTop = cardTop + cardHeight + 2.0f * l.spacing;
  parts.privacyPolicy = &Menu::WideButton(body, "PrivacyPolicy", look, look.Text("privacyPolicy"), linksTop,
                                          {"icons/shield.svg", false, true});
  parts.about = &Menu::Label(about, look.Text("about"), look.type.caption, false, look.colours.secondaryText);
  // The same text as the label drawn above, kept so that the screen can put it back after showing
  // the restart line.
  parts.aboutText = look.Text("about");
  parts.restartText = look.Text("appliesOnRestart");
  // A snapshot of the settings as the screen is built. ShowBoardChoices compares later choices
  // with it to tell whether a restart is still needed to see them.
  parts.builtIn = board.Current();
  return screen.AddComponent<SettingsScreen>(tweens, audio, urls, board, std::move(parts), look.Setting("privacyPolicyURL"));
}

Screen& BuildSettingsScreen(ScreenSite& site, const std::filesystem::path& look) {
  return CreateSettingsScreen(site.canvas, site.tweens, site.audio, site.urls, site.boardSettings, LoadMenuLook(look));
}

}  // namespace Kora

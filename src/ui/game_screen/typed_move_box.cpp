/*
 * Builds the box that echoes a typed move over the board and refreshes its two texts. The
 * component sits on the dim panel, not on the pill, so showing or hiding it switches both
 * together. The pill's place comes from a callback on the canvas shape, which reads the board's
 * coordinates setting anew each time it runs.
 */
#include "ui/game_screen/typed_move_box.h"

#include <algorithm>

#include "board_view/board_geometry.h"
#include "runtime/scene.h"
#include "ui/game_screen/game_screen_layout.h"
#include "ui/widgets/screen_layout.h"
#include "ui/widgets/ui_nodes.h"

namespace Kora {
namespace {

constexpr float kWidth = 380.0f;
constexpr float kHeight = 76.0f;
// Between the top of the squares and the box.
constexpr float kInset = 10.0f;
constexpr float kDim = 0.16f;

}  // namespace

// Nothing is kept between calls: the refused colour and help line last until a call that passes
// false.
void TypedMoveBox::ShowTypedMove(std::string_view text, bool refused) {
  const GameScreenLook::Colours& c = look_.colours;
  // A bar stands where the next letter goes.
  parts_.move->text = std::string(text) + "|";
  parts_.move->colour = refused ? c.negative : c.text;
  parts_.help->text = refused ? look_.texts.typedMoveRefused : look_.texts.typedMoveHelp;
  Object().SetActive(true);
}

TypedMoveBox& CreateTypedMoveBox(Runtime::SceneObject& overlay, const Chess::Game::BoardSettingsPort& boardSettings,
                                 GameScreenLook look) {
  const GameScreenLook::Colours& c = look.colours;
  // A faint dim over the screen marks the keyboard as the box's while it is open; the board stays
  // plain to see, and to play on.
  Runtime::SceneObject& panel = Widgets::Filling(overlay, "TypedMove");
  Widgets::Fill(panel, {0.0f, 0.0f, 0.0f, kDim}, 0.0f);
  Runtime::SceneObject& box = Widgets::Node(panel, "Box", {0.0f, 0.0f}, {0.0f, 0.0f}, {kWidth, kHeight});
  auto& fill = Widgets::Fill(box, c.surface, 16.0f);
  fill.shadow = Runtime::Ui::Shadow{{0.0f, -3.0f}, 10.0f, {0.0f, 0.0f, 0.0f, 0.4f}};
  TypedMoveBox::Parts parts;
  Runtime::SceneObject& move = Widgets::Node(box, "Move", {0.5f, 1.0f}, {0.0f, -6.0f}, {kWidth - 32.0f, 36.0f});
  parts.move = &Widgets::Label(move, look.type.body + 4.0f, true, c.text, Runtime::Alignment::Centre);
  Runtime::SceneObject& help = Widgets::Node(box, "Keys", {0.5f, 0.0f}, {0.0f, 8.0f}, {kWidth - 24.0f, 26.0f});
  parts.help = &Widgets::Label(help, look.type.caption, false, c.secondaryText, Runtime::Alignment::Centre);
  // The layout is copied because `look` is a parameter that is moved from below and gone after the
  // return; the box and the settings are held by reference and must outlive the callback.
  Widgets::FollowShape(box, [&box, &boardSettings, layout = look.layout](const Widgets::CanvasShape& shape) {
    const bool outside = boardSettings.Current().coordinates == Chess::Game::Coordinates::Outside;
    const Widgets::Rect squares =
        LayOutGameScreen(layout, shape, outside ? Chess::Game::BoardGeometry::outsideLabelBand : 0.0f).squares;
    // Squares 360 wide give a box of 340, while from 400 up it keeps its full 380.
    const float width = std::min(kWidth, squares.width - 2.0f * kInset);
    Widgets::PlaceRect(box, {squares.Centre().x - width * 0.5f, squares.y + squares.height - kInset - kHeight, width,
                             kHeight});
  });
  // `c` refers into `look`, so every use of it has to come before this move.
  auto& component = panel.AddComponent<TypedMoveBox>(parts, std::move(look));
  panel.SetActive(false);
  return component;
}

}  // namespace Kora

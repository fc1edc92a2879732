#include "ui/mode_select/create_color_select_screen.h"

#include <array>

#include "ui/home/menu_widgets.h"
#include "ui/widgets/screen_layout.h"

namespace Kora {
namespace {

using Runtime::SceneObject;

// A tall card with the king of one side and its name.
Runtime::Ui::Button& SideCard(SceneObject& screen, std::string name, const MenuLook& look, float x, float top,
                              const std::string& king, std::string label, bool primary) {
  const float width = look.Number("cardWidth", 234.0f);
  const float height = look.Number("cardHeight", 300.0f);
  SceneObject& card = Menu::Node(screen, std::move(name), {0.5f, 1.0f}, {x, -top}, {width, height});
  Menu::Fill(card, primary ? look.colours.raised : look.colours.surface, look.layout.cardRadius, true);
  const float kingSize = look.Number("kingSize", 150.0f);
  Menu::Picture(Menu::Node(card, "King", {0.5f, 1.0f}, {0.0f, -40.0f}, {kingSize, kingSize}), king,
                Chess::Game::Colour::White());
  Menu::Label(Menu::Node(card, "Label", {0.5f, 0.0f}, {0.0f, 32.0f}, {width - 32.0f, 40.0f}), std::move(label),
              look.type.body, true, look.colours.text);
  return card.AddComponent<Runtime::Ui::Button>();
}

}  // namespace

MenuLook LoadColorSelectLook() { return LoadMenuLook(MenuAssetPath("color_select.json")); }

ModeSelectScreen& CreateColorSelectScreen(SceneObject& canvasObject, Runtime::TweenManager& tweens,
                                          Chess::Game::ScreenNavigator& screens, const Chess::Game::PieceTheme& pieces,
                                          const MenuLook& look) {
  const MenuLook::Layout& l = look.layout;
  SceneObject& screen = Menu::ScreenObject(canvasObject, "ColorSelectScreen", look);
  Menu::TitleRow(screen, look.Text("title"), look);
  // The question and the two cards under it, as one group in the middle of the room under the
  // top row.
  SceneObject& group = Menu::Node(screen, "Choice", {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
  const float questionTop = look.Number("questionTop", 200.0f);
  const float cardTop = look.Number("cardTop", 320.0f) - questionTop;
  const float cardHeight = look.Number("cardHeight", 300.0f);
  Menu::Label(Menu::Across(group, "Question", l.margin, 0.0f, 48.0f), look.Text("question"), look.type.heading, true,
              look.colours.text);
  Menu::Label(Menu::Across(group, "Hint", l.margin, 48.0f, 32.0f), look.Text("subtitle"), look.type.caption, false,
              look.colours.secondaryText);

  const float offset = (look.Number("cardWidth", 234.0f) + l.spacing * 1.5f) * 0.5f;
  ModeSelectScreen::Parts parts;
  parts.white = &SideCard(group, "White", look, -offset, cardTop, pieces.whitePieces.king.file, look.Text("white"), true);
  parts.black = &SideCard(group, "Black", look, offset, cardTop, pieces.blackPieces.king.file, look.Text("black"), false);
  const float height = cardTop + cardHeight;
  const float below = l.topRowCentre + l.roundButtonSize * 0.5f;
  Widgets::FollowShape(group, [&group, height, below, margin = l.margin](const Widgets::CanvasShape& shape) {
    const Widgets::Rect& safe = shape.safe;
    const float top = Widgets::TopsDown(safe.y + safe.height - below, safe.y, std::array{height}, margin, true)[0];
    Widgets::PlaceRect(group, {safe.x, top - height, safe.width, height});
  });
  return screen.AddComponent<ModeSelectScreen>(tweens, screens, parts);
}

}  // namespace Kora

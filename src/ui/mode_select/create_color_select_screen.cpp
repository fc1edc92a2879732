/*
 * Builds the side choice: a question over two cards, each a button showing a king, with positions
 * worked out from the canvas shape. The screen component is attached last, because its constructor
 * subscribes to the two finished buttons. BuildColorSelectScreen adds the live wiring: a change of
 * board settings swaps the kings, and the follow step hands the screen its game. That swap finds
 * its targets by object name, so the names given while building must match the ones looked up.
 */
#include "ui/mode_select/create_color_select_screen.h"

#include <algorithm>

#include "board_view/piece_images.h"
#include "ui/menu_kit/menu_widgets.h"
#include "ui/widgets/screen_layout.h"

namespace Kora {
namespace {

using Runtime::SceneObject;

// A tall card with the king of one side and its name.
Runtime::Ui::Button& SideCard(SceneObject& screen, std::string name, const MenuLook& look, float x, float top,
                              const std::string& king, std::string label, bool primary) {
  // The fallbacks 234 and 300 appear again in CreateColorSelectScreen, for the card offset and the
  // block height. Change them together, or a look without these keys gets cards that don't match
  // their layout.
  const float width = look.Number("cardWidth", 234.0f);
  const float height = look.Number("cardHeight", 300.0f);
  SceneObject& card = Menu::Node(screen, std::move(name), {0.5f, 1.0f}, {x, -top}, {width, height});
  Menu::Fill(card, primary ? look.colours.raised : look.colours.surface, look.layout.cardRadius, true);
  const float kingSize = look.Number("kingSize", 150.0f);
  // The settings listener finds this child by the name "King"; under another name the picture
  // would silently stay as it was.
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
  // The question over the two cards, together in the middle of the room under the top row; the gap
  // between them is the authored one where the height allows it.
  SceneObject& question = Menu::Node(screen, "Question", {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
  // Zero-sized for now: both containers get their rectangles from the FollowShape callback.
  SceneObject& cards = Menu::Node(screen, "Cards", {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
  // The sum of the two rows inside, 48 for the question and 32 for the hint.
  constexpr float questionHeight = 80.0f;
  // Only the distance between the two authored tops counts, not the tops themselves: 320 - 200 -
  // 80 leaves a gap of 40.
  const float gap = look.Number("cardTop", 320.0f) - look.Number("questionTop", 200.0f) - questionHeight;
  const float cardHeight = look.Number("cardHeight", 300.0f);
  Menu::Label(Menu::Across(question, "Question", l.margin, 0.0f, 48.0f), look.Text("question"), look.type.heading, true,
              look.colours.text);
  Menu::Label(Menu::Across(question, "Hint", l.margin, 48.0f, 32.0f), look.Text("subtitle"), look.type.caption, false,
              look.colours.secondaryText);

  // Half the distance between the card centres, which leaves 1.5 spacings between the cards. With
  // width 234 and spacing 16 the centres sit at -129 and 129, 24 apart at the inner edges.
  const float offset = (look.Number("cardWidth", 234.0f) + l.spacing * 1.5f) * 0.5f;
  ModeSelectScreen::Parts parts;
  parts.white = &SideCard(cards, "White", look, -offset, 0.0f, pieces.whitePieces.king.file, look.Text("white"), true);
  parts.black = &SideCard(cards, "Black", look, offset, 0.0f, pieces.blackPieces.king.file, look.Text("black"), false);
  const float below = l.topRowCentre + l.roundButtonSize * 0.5f;
  // The numbers are captured by value because `look` may be a temporary that is gone when the
  // callback runs later.
  Widgets::FollowShape(screen, [&question, &cards, gap, cardHeight, below, margin = l.margin](const Widgets::CanvasShape& shape) {
    const Widgets::Rect& safe = shape.safe;
    const float room = safe.height - below;
    // The gap shrinks before the outer margins do: with room 450 and margin 24 it is 450 - 48 - 80
    // - 300 = 22 instead of 40. std::clamp needs its lower bound, half a margin, to be no greater
    // than the authored gap.
    const float between = std::clamp(room - 2.0f * margin - questionHeight - cardHeight, margin * 0.5f, gap);
    const float height = questionHeight + between + cardHeight;
    // Here y grows upwards, so this is the upper edge of the centred block. With safe.y 0, room
    // 800 and height 420 it is 610: the question spans 530 to 610, the cards 190 to 490.
    const float top = safe.y + (room + height) * 0.5f;
    Widgets::PlaceRect(question, {safe.x, top - questionHeight, safe.width, questionHeight});
    Widgets::PlaceRect(cards, {safe.x, top - height, safe.width, cardHeight});
  });
  return screen.AddComponent<ModeSelectScreen>(tweens, screens, parts);
}

Screen& BuildColorSelectScreen(ScreenSite& site, const std::filesystem::path& look) {
  ModeSelectScreen& screen = CreateColorSelectScreen(
      site.canvas, site.tweens, site.screens, Chess::Game::PieceThemeOf(site.boardSettings.Current().pieces),
      LoadMenuLook(look));
  // The kings in the piece set the player chose.
  site.boardSettings.OnChanged().Add([&screen](const Chess::Game::BoardSettings& chosen) {
    const Chess::Game::PieceTheme pieces = Chess::Game::PieceThemeOf(chosen.pieces);
    // These point into the local `pieces`, which therefore has to outlive the loop.
    const std::pair<const char*, const std::string*> kings[] = {{"White", &pieces.whitePieces.king.file},
                                                                {"Black", &pieces.blackPieces.king.file}};
    Runtime::SceneObject* cards = screen.Object().FindChild("Cards");
    for (const auto& [card, king] : kings)
      if (Runtime::SceneObject* found = cards ? cards->FindChild(card) : nullptr)
        if (Runtime::SceneObject* picture = found->FindChild("King"))
          if (auto* image = picture->GetComponent<Runtime::Ui::Image>()) image->sprite = *king;
  });
  site.onFollow([&screen](const ScreenPorts& with) { screen.Follow(with.freePlay); });
  return screen;
}

}  // namespace Kora

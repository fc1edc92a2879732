/*
 * Answers a play script's questions by searching the live scene each time, so nothing is cached
 * between calls. Canvas texts, buttons and named objects pass through one visibility test, Seen,
 * which walks up the parents and then checks the screen rectangle. Finding a button by name also
 * makes sure that a tap on its centre would arrive there. Squares and the board's outline come
 * from the board view's geometry, projected through the main camera.
 */
#include "scene_probe.h"

#include <algorithm>

#include "chess/board_representation.h"
#include "chess/fen_utility.h"
#include "chess/piece.h"
#include "runtime/canvas/button.h"
#include "runtime/canvas/canvas.h"
#include "runtime/canvas/canvas_group.h"
#include "runtime/canvas/graphic.h"
#include "runtime/canvas/rect_transform.h"
#include "runtime/canvas/text.h"
#include "runtime/text_label.h"
#include "ui/network/no_internet_box.h"
#include "ui/widgets/type_scale.h"

namespace Zelvar {
namespace {

using Runtime::SceneObject;

// Drawn with some opacity on a live canvas, and at least partly on the screen.
bool Seen(const SceneObject& object, Runtime::Vec2 screen) {
  if (!object.ActiveInHierarchy()) return false;
  float opacity = 1.0f;
  for (const SceneObject* above = &object; above; above = above->Parent()) {
    // Opacities multiply up the tree, so two groups at 0.5 leave 0.25 and a single group at 0
    // hides everything below it. One disabled canvas on the way up is enough to hide the object.
    if (const auto* group = above->GetComponent<Runtime::Ui::CanvasGroup>()) opacity *= group->Opacity();
    if (const auto* canvas = above->GetComponent<Runtime::Ui::Canvas>(); canvas && !canvas->IsActiveAndEnabled())
      return false;
  }
  const auto* rect = object.GetComponent<Runtime::Ui::RectTransform>();
  if (opacity <= 0.0f || !rect) return false;
  const Runtime::Ui::Rect on = rect->ScreenRect();
  // The comparisons are strict: a rectangle from x = -50 with width 50 ends at 0 and counts as off
  // the screen.
  return on.x < screen.x && on.x + on.width > 0.0f && on.y < screen.y && on.y + on.height > 0.0f;
}

bool Below(const SceneObject& object, std::string_view name) {
  // The walk starts at the object itself, so a text on the named object counts too.
  for (const SceneObject* above = &object; above; above = above->Parent())
    if (above->Name() == name) return true;
  return false;
}

std::vector<std::string> TextsOn(const SceneObject& object) {
  std::vector<std::string> texts;
  if (const auto* text = object.GetComponent<Runtime::Ui::Text>(); text && !text->text.empty())
    texts.push_back(text->text);
  // Depth first, the object's own text before its children's; NameOf relies on this order when it
  // takes the first one.
  for (int i = 0; i < object.ChildCount(); ++i)
    for (std::string& text : TextsOn(object.Child(i))) texts.push_back(std::move(text));
  return texts;
}

// The label a script names the button by: its first text, else its object's name.
std::string NameOf(const Runtime::Ui::Button& button) {
  const std::vector<std::string> texts = TextsOn(button.Object());
  std::string name = texts.empty() ? button.Object().Name() : texts.front();
  std::replace(name.begin(), name.end(), '\n', ' ');
  return name;
}

}  // namespace

ScreenPoint SceneProbe::SquareOnScreen(int square) const {
  // Squares run along the ranks from a1: 28 gives 28 % 8 = 4 and 28 / 8 = 3, which is e4.
  const Chess::Coord coord(square % 8, square / 8);
  return scene_.MainCamera().WorldToScreenPoint(game_.Board().PositionFromCoord(coord, 0.0f));
}

std::vector<std::string> SceneProbe::VisibleTexts(std::string_view under) const {
  std::vector<std::string> texts;
  // Labels are taken only when no object is named, and they are listed ahead of the canvas texts.
  if (under.empty())
    for (const Runtime::TextLabel* label : scene_.FindComponents<Runtime::TextLabel>())
      if (!label->text.empty()) texts.push_back(label->text);
  for (const Runtime::Ui::Text* text : scene_.FindComponents<Runtime::Ui::Text>())
    if (!text->text.empty() && Seen(text->Object(), ScreenSize()) && (under.empty() || Below(text->Object(), under)))
      texts.push_back(text->text);
  return texts;
}

std::optional<ScreenPoint> SceneProbe::ButtonOnScreen(std::string_view idOrLabel) const {
  for (const Runtime::Ui::Button* button : scene_.FindComponents<Runtime::Ui::Button>()) {
    if (!button->TakesInput() || !Seen(button->Object(), ScreenSize())) continue;
    const std::vector<std::string> texts = TextsOn(button->Object());
    // A button answers to its object's name or to any text on it, with line breaks read as spaces:
    // "Play\nagain" is found as "Play again".
    std::vector<std::string> names{button->Object().Name()};
    for (std::string text : texts) {
      std::replace(text.begin(), text.end(), '\n', ' ');
      names.push_back(std::move(text));
    }
    if (std::find(names.begin(), names.end(), idOrLabel) == names.end()) continue;
    // Covered at its centre (by a panel, another control), a tap would not reach it.
    const Runtime::Vec2 centre = button->Object().GetComponent<Runtime::Ui::RectTransform>()->ScreenRect().Centre();
    const Runtime::Ui::Graphic* hit = Runtime::Ui::TopmostHitAt(scene_, centre);
    // The topmost graphic may be a child of the button, such as its caption. Climbing to the
    // nearest pointer handler finds the object that would take the tap.
    const SceneObject* reached = hit ? &hit->Object() : nullptr;
    while (reached && !reached->GetComponent<Runtime::Ui::PointerHandler>()) reached = reached->Parent();
    // On a mismatch the search goes on, so a covered button does not hide a reachable one with the
    // same name.
    if (reached == &button->Object()) return ScreenPoint{centre.x, centre.y};
  }
  return std::nullopt;
}

std::optional<ScreenPoint> SceneProbe::ObjectOnScreen(std::string_view name) const {
  for (const Runtime::Ui::RectTransform* rect : scene_.FindComponents<Runtime::Ui::RectTransform>()) {
    // Unlike a button, the object may be covered at its centre and is still found; the first
    // visible one of that name wins.
    if (rect->Object().Name() != name || !Seen(rect->Object(), ScreenSize())) continue;
    const Runtime::Vec2 centre = rect->ScreenRect().Centre();
    return ScreenPoint{centre.x, centre.y};
  }
  return std::nullopt;
}

std::vector<std::string> SceneProbe::VisibleButtons() const {
  std::vector<std::string> names;
  // Covering is not tested here, so a listed button can still have no tap point in ButtonOnScreen.
  for (const Runtime::Ui::Button* button : scene_.FindComponents<Runtime::Ui::Button>())
    if (button->TakesInput() && Seen(button->Object(), ScreenSize())) names.push_back(NameOf(*button));
  return names;
}

std::vector<std::string> SceneProbe::LayoutProblems() const {
  // Reported as a problem, since an empty list would read as a layout that passed the audit.
  if (!window_.measure) return {"nothing is drawn: there are no texts to measure"};
  std::vector<Runtime::Ui::WorldWidget> world;
  if (const std::optional<float> shift = game_.BoardShift()) {
    // The board's eight squares as the camera draws them, moved along with the sliding game screen.
    const Chess::Game::BoardGeometry& board = game_.Board().Geometry();
    const Runtime::Camera& camera = scene_.MainCamera();
    const float half = board.BoardSide() * 0.5f;
    const Runtime::Vec2 centre = board.BoardCentre();
    // The shift is added in world units before projecting: with a side of 8, a centre at x = 0 and
    // a shift of 2, the board spans x from -2 to 6.
    const ScreenPoint low = camera.WorldToScreenPoint({centre.x - half + *shift, centre.y - half, 0.0f});
    const ScreenPoint high = camera.WorldToScreenPoint({centre.x + half + *shift, centre.y + half, 0.0f});
    world.push_back({"Board", {low.x, low.y, high.x - low.x, high.y - low.y}});
  }
  return Runtime::Ui::AuditLayout(scene_, *window_.measure, {Kora::Widgets::TypeScale{}.caption}, world);
}

bool SceneProbe::ShowNoInternet() {
  // Shows the first panel of this type; false means that the screens have none.
  for (Kora::ModalPanel* panel : game_.Ui().Screens().modalPanels)
    if (auto* box = dynamic_cast<Chess::Game::NoInternetBox*>(panel)) {
      box->Show();
      return true;
    }
  return false;
}

char SceneProbe::PieceOn(int square) const {
  // Reads the game's own position; the square must already be within 0..63, as it indexes the
  // array directly.
  const int piece = game_.Game().board.Square[square];
  return piece == Chess::Piece::None ? '-' : Chess::FenUtility::SymbolFromPiece(piece);
}

char SceneProbe::PieceShownOn(int square) const {
  // Reads what the board view displays, so a script can compare it with the position that PieceOn
  // reads.
  const int piece = game_.Board().PieceShownAt(Chess::BoardRepresentation::CoordFromIndex(square));
  return piece == Chess::Piece::None ? '-' : Chess::FenUtility::SymbolFromPiece(piece);
}

}  // namespace Zelvar

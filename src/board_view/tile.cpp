/*
 * Runs one square's labels, legal-target mark and check glow, and passes pointer events to the
 * board. Awake finds the children that the other methods work on, so it must run first; a child
 * that isn't there is skipped. setCoord has to come before changePrespective, which picks the
 * label texts from the stored coordinate. ShowLabels only places, colours and shows or hides the
 * labels, leaving their text alone.
 */
#include "board_view/tile.h"

#include "board_view/board_ui.h"
#include "chess/board_representation.h"
#include "runtime/scene_object.h"

namespace Chess::Game {
namespace {

// Null both when the child is absent and when it has no TextLabel.
Runtime::TextLabel* LabelOf(Runtime::SceneObject& square, const char* name) {
  Runtime::SceneObject* child = square.FindChild(name);
  return child ? child->GetComponent<Runtime::TextLabel>() : nullptr;
}

}  // namespace

void Tile::Awake() {
  placeText = LabelOf(Object(), placeTextName);
  cornerText = LabelOf(Object(), cornerTextName);
  DebugIndexText = LabelOf(Object(), debugIndexName);
  circleMark = Object().FindChild(circleMarkName);
  Runtime::SceneObject* glow = Object().FindChild(checkGlowName);
  checkGlow = glow ? glow->GetComponent<Runtime::SpriteRenderer>() : nullptr;
}

void Tile::OnPointerEnter() {
  if (board) board->OnSquareHover(true);
}

void Tile::OnPointerExit() {
  if (board) board->OnSquareHover(false);
}

void Tile::setCoord(int x, int y, Colour textColor, bool showDebugIndex) {
  xPos = x;
  yPos = y;
  if (DebugIndexText) {
    DebugIndexText->Object().SetActive(showDebugIndex);
    // Squares count along the ranks: x 4, y 1 gives 12.
    DebugIndexText->text = std::to_string(y * 8 + x);
  }
  for (Runtime::TextLabel* label : {placeText, cornerText})
    if (label) label->style.colour = textColor;
}

void Tile::changePrespective(bool whitePOV) {
  // Seen from Black's side the last rank is at the bottom and the last file on the left, so the
  // square at x 7, y 7 carries both labels. Squares off those edges get empty texts, which also
  // clears what they showed before a turn.
  const int bottomRank = whitePOV ? 0 : 7;
  const int leftFile = whitePOV ? 0 : 7;
  if (placeText) placeText->text = yPos == bottomRank ? std::string(1, BoardRepresentation::fileNames[xPos]) : "";
  if (cornerText) cornerText->text = xPos == leftFile ? std::string(1, BoardRepresentation::rankNames[yPos]) : "";
}

void Tile::ShowLabels(Coordinates where, Colour insideColour, Colour outsideColour, float band) {
  const bool outside = where == Coordinates::Outside;
  struct Placing {
    Runtime::TextLabel* label;
    Runtime::Alignment inside;
    WorldPoint offset;
    Runtime::Vec2 box;
  };
  // Half the square plus half the band, from centre to centre. A band of 0.4 gives 0.7, so the
  // label's box reaches from 0.5, the square's edge, to 0.9.
  const float away = 0.5f + band * 0.5f;
  const Placing placings[] = {{placeText, Runtime::Alignment::BottomRight, {0.0f, -away, 0.0f}, {1.0f, band}},
                              {cornerText, Runtime::Alignment::TopLeft, {-away, 0.0f, 0.0f}, {band, 1.0f}}};
  for (const Placing& placing : placings) {
    if (!placing.label) continue;
    Runtime::TextLabel& label = *placing.label;
    label.Object().SetActive(where != Coordinates::Off);
    // Going back inside resets x and y, or the label would stay in the band.
    label.Object().SetLocalPosition(outside ? placing.offset : WorldPoint{0.0f, 0.0f, label.Object().LocalPosition().z});
    label.box = outside ? placing.box : Runtime::Vec2{1.0f, 1.0f};
    label.alignment = outside ? Runtime::Alignment::Centre : placing.inside;
    label.style.colour = outside ? outsideColour : insideColour;
  }
}

void Tile::heighlightMove(bool state, bool capture) {
  if (!circleMark) return;
  circleMark->SetActive(state);
  // The image is set on hiding too, so a later show must pass its own capture flag.
  if (auto* renderer = circleMark->GetComponent<Runtime::SpriteRenderer>()) renderer->sprite = capture ? ringMark : discMark;
}

bool Tile::MarkShown() const { return circleMark && circleMark->ActiveSelf(); }

void Tile::showCheckGlow(std::optional<Colour> colour) {
  if (!checkGlow) return;
  checkGlow->Object().SetActive(colour.has_value());
  if (colour) checkGlow->colour = *colour;
}

std::optional<Colour> Tile::CheckGlowShown() const {
  // The renderer keeps its last colour while hidden, so the active state has to be tested first.
  if (!checkGlow || !checkGlow->Object().ActiveSelf()) return std::nullopt;
  return checkGlow->colour;
}

}  // namespace Chess::Game

/*
 * Runs one square's labels, mark and hover reports. Awake caches pointers to the children, and the
 * other methods work through them, skipping whatever was not found. setCoord stores the coordinate
 * and fills in the texts; changePrespective can then be called alone when the board is turned.
 */
#include "board_view/tile.h"

#include "board_view/board_ui.h"
#include "runtime/scene_object.h"
#include "runtime/sprite_renderer.h"

namespace Chess::Game {
namespace {

// Null when the child is missing or carries no TextLabel.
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
}

void Tile::OnPointerEnter() {
  if (board) board->OnSquareHover(true);
}

void Tile::OnPointerExit() {
  if (board) board->OnSquareHover(false);
}

void Tile::setCoord(int x, int y, const std::string& text, bool isTopLeft, Colour textColor,
                    const std::string& cornerTxt, bool showDebugIndex) {
  xPos = x;
  yPos = y;
  isTextOnTopleft = isTopLeft;
  if (DebugIndexText) {
    DebugIndexText->Object().SetActive(showDebugIndex);
    // Counts along the rows: x = 4, y = 3 gives 28.
    DebugIndexText->text = std::to_string(y * 8 + x);
  }
  // Lays the labels out for White's view and reads isTextOnTopleft, so that must be set first;
  // Black's view needs another call afterwards.
  changePrespective(true);
  if (cornerText) {
    cornerText->text = cornerTxt;
    cornerText->style.colour = textColor;
  }
  if (placeText) {
    placeText->text = text;
    placeText->style.colour = textColor;
  }
}

void Tile::changePrespective(bool whitePOV) {
  // Turning the board swaps the corners: a label at the bottom right for White (false) goes top
  // left for Black, as false == false. cornerText takes the opposite corner.
  const bool placeTopLeft = whitePOV == isTextOnTopleft;
  using Runtime::Alignment;
  if (placeText) placeText->alignment = placeTopLeft ? Alignment::TopLeft : Alignment::BottomRight;
  if (cornerText) cornerText->alignment = placeTopLeft ? Alignment::BottomRight : Alignment::TopLeft;
}

void Tile::heighlightMove(bool state, bool capture) {
  if (!circleMark) return;
  circleMark->SetActive(state);
  if (auto* renderer = circleMark->GetComponent<Runtime::SpriteRenderer>()) renderer->sprite = capture ? ringMark : discMark;
}

bool Tile::MarkShown() const { return circleMark && circleMark->ActiveSelf(); }

}  // namespace Chess::Game

#pragma once
#include <optional>
#include <string>

#include "chess/coord.h"
#include "runtime/component.h"
#include "runtime/sprite.h"
#include "runtime/sprite_renderer.h"
#include "runtime/text_label.h"
#include "view/board_settings.h"
#include "view/colour.h"

namespace Chess::Game {

class BoardUI;

// The script on each square object: its coordinate, its labels (placeText, cornerText, the debug
// index) and the legal-target mark, found among the square's children. The pointer entering or
// leaving the square's collider tells the board.
//
// The labels name the squares along the bottom and left edges of the board as it is seen: the file
// letter in a bottom-row square's bottom-right corner (placeText), the rank digit in a left-column
// square's top-left corner (cornerText). Turning the board moves them to the squares that are then
// on those edges, so they always read a..h or h..a along the bottom, as the squares above them go.
class Tile final : public Runtime::Copyable<Tile> {
 public:
  // Names of the square template's children.
  static constexpr const char* placeTextName = "placeText";
  static constexpr const char* cornerTextName = "cornerText";
  static constexpr const char* debugIndexName = "DebugIndexText";
  static constexpr const char* circleMarkName = "circleMark";
  static constexpr const char* checkGlowName = "checkGlow";

  void Awake() override;
  void OnPointerEnter() override;
  void OnPointerExit() override;

  Coord getCoord() const { return {xPos, yPos}; }
  // The square's coordinate and the colour of its labels; the labels themselves follow the
  // perspective (changePrespective).
  void setCoord(int x, int y, Colour textColor, bool showDebugIndex);
  // Shows the labels this square carries when the board is seen from that side.
  void changePrespective(bool whitePOV);
  // Inside: in the square's corners, in `insideColour`. Outside: in the band of `band` squares' width
  // beside the board (the letter under the square, the digit left of it), in `outsideColour`. Off:
  // none.
  void ShowLabels(Coordinates where, Colour insideColour, Colour outsideColour, float band);
  // Shows or hides the legal-target mark, a ring for a capture and a disc otherwise.
  void heighlightMove(bool state, bool capture = false);
  bool MarkShown() const;
  // Shows the glow under a king in check in that colour, or hides it.
  void showCheckGlow(std::optional<Colour> colour);
  std::optional<Colour> CheckGlowShown() const;

  // The board this square belongs to, set when the board builds it.
  BoardUI* board = nullptr;
  Runtime::Sprite discMark;
  Runtime::Sprite ringMark;

  int xPos = 0;
  int yPos = 0;
  Runtime::TextLabel* placeText = nullptr;
  Runtime::TextLabel* cornerText = nullptr;
  Runtime::TextLabel* DebugIndexText = nullptr;
  Runtime::SceneObject* circleMark = nullptr;
  Runtime::SpriteRenderer* checkGlow = nullptr;
};

}  // namespace Chess::Game

/*
 * Builds the square as a parent with a sprite, a collider and a Tile, and hangs the labels, mark
 * and glow under it as children. Tile looks the children up by name when it wakes, so they are
 * created under Tile's own name constants. Measures on the children are fractions of a square,
 * because the parent's scale enlarges them with it.
 */
#include "board_view/square_template.h"

#include "board_view/board_geometry.h"
#include "board_view/tile.h"
#include "runtime/box_collider.h"
#include "runtime/sprite_renderer.h"
#include "runtime/text_label.h"

namespace Chess::Game {
namespace {

// The label gets no text here; Tile writes it once the square knows its coordinate.
void AddLabel(Runtime::Scene& scene, Runtime::SceneObject& square, const char* name, const Runtime::TextStyle& style,
              float inset, Runtime::Alignment alignment) {
  Runtime::SceneObject& object = scene.CreateTemplate(name);
  object.SetParent(&square);
  auto& label = object.AddComponent<Runtime::TextLabel>();
  label.sortingOrder = BoardLayers::labels;
  label.style = style;
  label.inset = inset;
  label.alignment = alignment;
}

}  // namespace

Runtime::SceneObject& BuildSquareTemplate(Runtime::Scene& scene, const BoardLook& look, float squareSize) {
  Runtime::SceneObject& square = scene.CreateTemplate("Square");
  auto& sprite = square.AddComponent<Runtime::SpriteRenderer>();
  sprite.sortingOrder = BoardLayers::squares;
  sprite.sprite = Runtime::Sprite{"", {1.0f, 1.0f}};
  square.AddComponent<Runtime::BoxCollider>().size = {1.0f, 1.0f};
  auto& tile = square.AddComponent<Tile>();
  // Both mark images are kept on the Tile, which swaps them on the one mark child instead of
  // having a child for each.
  tile.discMark = Runtime::Sprite{"board/legal_disc.svg", {look.markDiscFill, look.markDiscFill}};
  tile.ringMark = Runtime::Sprite{"board/legal_ring.svg", {1.0f, 1.0f}};

  // The labels' sizes are logical pixels of the reference view, so they keep their share of a
  // square however large the camera shows the board; the square object is squareSize units wide.
  const float toSquare = 1.0f / (BoardGeometry::referencePixelsPerUnit * squareSize);
  // If the reference were 100 pixels per unit and squareSize 2, toSquare would be 1/200: a
  // 20-pixel label becomes 0.1 of a square, which is 0.2 units or 20 pixels again. White is only a
  // start value, replaced by Tile::setCoord.
  const Runtime::TextStyle labelStyle{look.labelSize * toSquare, look.labelBold, Colour::White()};
  const float inset = look.labelInset * toSquare;
  AddLabel(scene, square, Tile::placeTextName, labelStyle, inset, Runtime::Alignment::BottomRight);
  AddLabel(scene, square, Tile::cornerTextName, labelStyle, inset, Runtime::Alignment::TopLeft);
  AddLabel(scene, square, Tile::debugIndexName, labelStyle, 0.0f, Runtime::Alignment::Centre);

  Runtime::SceneObject& mark = scene.CreateTemplate(Tile::circleMarkName);
  mark.SetParent(&square);
  auto& markSprite = mark.AddComponent<Runtime::SpriteRenderer>();
  markSprite.sortingOrder = BoardLayers::marks;
  markSprite.colour = look.markColour;
  markSprite.sprite = tile.discMark;
  // Hidden until Tile::heighlightMove shows it, which also chooses between disc and ring.
  mark.SetActive(false);

  Runtime::SceneObject& glow = scene.CreateTemplate(Tile::checkGlowName);
  glow.SetParent(&square);
  auto& glowSprite = glow.AddComponent<Runtime::SpriteRenderer>();
  glowSprite.sortingOrder = BoardLayers::checkGlow;
  // No colour is set here, since Tile::showCheckGlow supplies one whenever it shows the glow.
  glowSprite.sprite = Runtime::Sprite{"board/check_glow.svg", {look.checkGlowFill, look.checkGlowFill}};
  glow.SetActive(false);
  return square;
}

}  // namespace Chess::Game

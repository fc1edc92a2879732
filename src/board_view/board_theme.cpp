/*
 * Picks a square's colour from its shade and tone, and a piece's image from the bits of its code.
 */
#include "board_view/board_theme.h"

#include "chess/piece.h"
#include "platform/core/log.h"

namespace Chess::Game {

Colour BoardTheme::ColourOf(Coord coord, SquareTone tone) const {
  const SquareColours& colours = ColoursOf(coord);
  switch (tone) {
    case SquareTone::Selected: return colours.selected;
    case SquareTone::MoveFrom: return colours.moveFromHighlight;
    case SquareTone::MoveTo: return colours.moveToHighlight;
    // Normal shares the return after the switch, so a value outside the enumeration also gets the
    // plain colour.
    case SquareTone::Normal: break;
  }
  return colours.normal;
}

std::optional<Runtime::Sprite> PieceTheme::GetPieceSprite(int piece) const {
  // The low three bits hold the type and the next two the colour; a code whose colour bits are not
  // White reads the black set.
  const PieceSprites& set = (piece & 24) == Piece::White ? whitePieces : blackPieces;
  switch (piece & 7) {
    case Piece::King: return set.king;
    case Piece::Pawn: return set.pawn;
    case Piece::Knight: return set.knight;
    case Piece::Bishop: return set.bishop;
    case Piece::Rook: return set.rook;
    case Piece::Queen: return set.queen;
    default: break;
  }
  if (piece != 0) Platform::Log(std::to_string(piece));
  return std::nullopt;
}

}  // namespace Chess::Game

#pragma once
#include <optional>
#include <string>

#include "board_view/square_paint.h"
#include "chess/coord.h"
#include "runtime/sprite.h"
#include "view/colour.h"

namespace Chess::Game {

// The five colours of one kind of square. `legal` belongs to the asset but is never shown: legal
// targets are marked with a disc or ring instead.
struct SquareColours {
  Colour normal;
  Colour legal;
  Colour selected;
  Colour moveFromHighlight;
  Colour moveToHighlight;
};

// The square colours; a1 is dark.
struct BoardTheme {
  SquareColours lightSquares;
  SquareColours darkSquares;

  const SquareColours& ColoursOf(Coord coord) const { return coord.IsLightSquare() ? lightSquares : darkSquares; }
  Colour ColourOf(Coord coord, SquareTone tone) const;
};

struct PieceSprites {
  Runtime::Sprite pawn;
  Runtime::Sprite rook;
  Runtime::Sprite knight;
  Runtime::Sprite bishop;
  Runtime::Sprite queen;
  Runtime::Sprite king;
};

// The piece images. They fill a square when drawn at a quarter of the square object's scale.
struct PieceTheme {
  PieceSprites whitePieces;
  PieceSprites blackPieces;

  // None for an empty square, and for a code with no piece type (that code is logged).
  std::optional<Runtime::Sprite> GetPieceSprite(int piece) const;
};

}  // namespace Chess::Game

#pragma once
#include <array>
#include <filesystem>

#include "board_view/board_theme.h"
#include "view/board_settings.h"
#include "view/colour.h"

namespace Chess::Game {

// One of the board colour schemes the player chooses from: the squares and the hint arrow drawn
// over them.
struct BoardScheme {
  BoardTheme squares;
  Colour hint;
};

// The authored look of the board and its companions, read from the assets at start.
struct BoardLook {
  // The scheme in use (`squares` and `hintColour`); the file's top-level square colours and hint
  // colour are the first scheme's.
  BoardTheme squares;
  std::array<BoardScheme, 4> schemes;
  void UseScheme(BoardColours colours) {
    squares = schemes[static_cast<int>(colours)].squares;
    hintColour = schemes[static_cast<int>(colours)].hint;
  }
  bool showLegalMoves = true;
  // Share of a square's width a piece image takes.
  float pieceFill = 0.9f;
  // Coordinate labels, in logical pixels of the reference view (squares 62.4 pixels wide); they
  // grow and shrink with the board.
  float labelSize = 14.0f;
  float labelInset = 3.0f;
  bool labelBold = true;
  // The labels outside the board stand on the screen's background.
  Colour outsideLabelColour;
  float slideSeconds = 0.15f;

  // Legal-target marks, in shares of a square: a disc on an empty target, a ring on a capture.
  Colour markColour;
  float markDiscFill = 0.3f;

  // The hint arrow, in shares of a square.
  Colour hintColour;
  float hintShaftWidth = 0.18f;
  float hintHeadLength = 0.45f;
  float hintHeadWidth = 0.5f;

  // Annotation arrows, in world units.
  Colour arrowColA;
  Colour arrowColB;
  float arrowLineWidth = 0.12f;
  float arrowHeadSize = 0.1f;

  // The red glow under a king in check, stronger once it is mated; its width in shares of a square.
  Colour checkGlowColour;
  Colour mateGlowColour;
  float checkGlowFill = 1.0f;

  // The verdict tick: a round badge in the target square's top-right corner, in shares of a square.
  Colour correctTickColour;
  Colour wrongTickColour;
  float tickFill = 0.42f;
};

// The values the game ships with.
BoardLook ShippedBoardLook();

// "board/board_look.json" in the assets folder.
std::filesystem::path BoardLookAssetPath();

// The look in the file over the shipped values. A missing or unreadable file gives the shipped
// values and one log line, and so does each bad value for itself; nothing here throws.
BoardLook LoadBoardLook(const std::filesystem::path& file = BoardLookAssetPath());

}  // namespace Chess::Game

#pragma once
#include "runtime/canvas/canvas.h"
#include "ui/game_screen/game_screen_look.h"

namespace Kora {

// Where the game screen's parts go on a canvas of a given shape (canvas units, y up from the
// bottom-left corner), all inside the safe rectangle. Standing (portrait), top to bottom: the title
// row with the hint counter, the caption, the board as wide as the canvas less its margins, the
// status row, the move list, the band of the score graph and the message bar, and the row of panel buttons along
// the bottom edge; the board gives up width only where the height cannot hold it all. Lying
// (landscape), the board fills the height on the right and the rest stands in a column on its
// left, the title row at the top and the buttons at the bottom. The room left over is shared evenly
// between the gaps. The top-left corner stays free for the shared back button.
struct GameScreenLayout {
  Runtime::Ui::Rect title;
  Runtime::Ui::Rect caption;
  Runtime::Ui::Rect hintPill;
  // The board with its labels when they stand outside it; the squares take the rest, up against
  // its top-right corner, the labels in the bands left of and under them.
  Runtime::Ui::Rect board;
  Runtime::Ui::Rect squares;
  Runtime::Ui::Rect status;
  Runtime::Ui::Rect moveList;
  Runtime::Ui::Rect band;
  Runtime::Ui::Rect panels;
};

// `labelBand`: the width of the band of outside labels, in squares (0 when the labels are inside or
// off).
GameScreenLayout LayOutGameScreen(const GameScreenLook::Layout& layout, const Runtime::Ui::CanvasShape& shape,
                                  float labelBand = 0.0f);

}  // namespace Kora

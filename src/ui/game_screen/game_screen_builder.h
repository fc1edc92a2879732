#pragma once
#include "board_view/board_theme.h"
#include "ui/game_screen/game_screen_look.h"
#include "ui/game_screen/game_screen_parts.h"

namespace Runtime {
class SceneObject;
}

namespace Kora {

// Where the board lies on the canvas: canvas units from the canvas's top edge to the board's top and
// bottom edges. The screen is laid out around it.
struct BoardBand {
  float top = 0.0f;
  float bottom = 0.0f;
};

// Builds the game screen's objects under `screen` (an object with a RectTransform filling the
// canvas): the title row with the provenance caption and the hint counter, the side-to-move banner
// with the move counters, the stars banner, the graph panel and the message bar under the board,
// and the authored in-game panels of round icon buttons. The promotion choice with the piece images
// goes under `overlay` (the object of a canvas of the same size drawn over the screens and the shared
// back button), so that its dim covers every control while the piece is chosen.
GameScreenParts BuildGameScreenParts(Runtime::SceneObject& screen, Runtime::SceneObject& overlay,
                                     const GameScreenLook& look, BoardBand board, const Chess::Game::PieceTheme& pieces);

}  // namespace Kora

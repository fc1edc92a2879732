#pragma once
#include "board_view/board_geometry.h"
#include "board_view/board_theme.h"
#include "view/board_settings.h"
#include "ui/game_screen/game_screen_look.h"
#include "ui/game_screen/game_screen_parts.h"

namespace Runtime {
class SceneObject;
}

namespace Kora {

// Builds the game screen's objects under `screen` (an object with a RectTransform filling the
// canvas): the title row with the provenance caption and the hint counter, the side-to-move banner
// with the move counters, the stars banner, the graph panel and the message bar, and the authored
// in-game panels of round icon buttons. The promotion choice with the piece images goes under
// `overlay` (the object of a canvas of the same size drawn over the screens and the shared back
// button), so that its dim covers every control while the piece is chosen. They are placed for the
// canvas's shape now and again whenever it changes (game_screen_layout); each placing frames the
// main camera on the board's world box (`board`) where the layout puts the squares, leaving room
// beside them for the labels when the board settings (if any) put them outside.
GameScreenParts BuildGameScreenParts(Runtime::SceneObject& screen, Runtime::SceneObject& overlay,
                                     const GameScreenLook& look, const Chess::Game::BoardGeometry& board,
                                     const Chess::Game::PieceTheme& pieces,
                                     const Chess::Game::BoardSettingsPort* boardSettings = nullptr);

}  // namespace Kora

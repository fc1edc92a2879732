#pragma once
#include "board_view/board_geometry.h"
#include "board_view/board_theme.h"
#include "runtime/camera.h"
#include "runtime/canvas/canvas.h"
#include "runtime/tween/tween_manager.h"
#include "ui/game_screen/game_screen.h"
#include "ui/game_screen/game_screen_builder.h"
#include "ui/screens/screen_site.h"
#include "view/screen_navigator.h"

namespace Kora {

// The game screen as an object "GameScreen" under `canvasObject` (the object of the UI canvas),
// filling it, laid out around the board (whose world box `board` gives: the screen's layout frames
// the main camera on it), with its promotion choice under `overlayObject` (a canvas
// drawn over the screens and the shared back button). The screen manager lists it, as a screen and
// as a modal panel, and the game controller is given to it with Follow once it exists; the currency
// manager takes it as the hint counter.
GameScreen& CreateGameScreen(Runtime::SceneObject& canvasObject, Runtime::SceneObject& overlayObject,
                             Runtime::TweenManager& tweens, Chess::Game::ScreenNavigator& navigator,
                             const Chess::Game::PieceTheme& pieces,
                             const Chess::Game::BoardGeometry& board, GameScreenLook look = LoadGameScreenLook(),
                             LevelProvenance provenance = LevelProvenance::Load(LevelProvenance::AssetPath()),
                             const Chess::Game::BoardSettingsPort* boardSettings = nullptr);

// The game screen as the table of screens builds it: around the board the scene's camera shows, with
// its look from `look`, laid out again when the board settings move the labels; a modal panel of the site's screen manager, one of the hint counters, and
// given the game controller and its score graph once they exist.
Screen& BuildGameScreen(ScreenSite& site, const std::filesystem::path& look);

}  // namespace Kora

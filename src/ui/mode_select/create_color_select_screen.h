#pragma once
#include "board_view/board_theme.h"
#include "runtime/tween/tween_manager.h"
#include "ui/menu_kit/menu_look.h"
#include "ui/mode_select/mode_select_screen.h"
#include "ui/screens/screen_site.h"

namespace Kora {

// "ui/color_select.json" in the assets folder.
MenuLook LoadColorSelectLook();

// The side choice as an object "ColorSelectScreen" under `canvasObject`, filling it: two cards with
// the kings of `pieces`. The screen manager lists it, the home screen's free-game buttons call its
// selectMode; give it the game controller with Follow once that exists.
ModeSelectScreen& CreateColorSelectScreen(Runtime::SceneObject& canvasObject, Runtime::TweenManager& tweens,
                                          Chess::Game::ScreenNavigator& screens, const Chess::Game::PieceTheme& pieces,
                                          const MenuLook& look = LoadColorSelectLook());

// The side choice as the table of screens builds it, with its look from `look`.
Screen& BuildColorSelectScreen(ScreenSite& site, const std::filesystem::path& look);

}  // namespace Kora

#pragma once
#include "runtime/input.h"
#include "runtime/tween/tween_manager.h"
#include "ui/level_select/level_screen.h"
#include "ui/level_select/level_select_look.h"
#include "ui/screens/screen_site.h"

namespace Kora {

// The level screen as an object "LevelScreen" under `canvasObject` (the object of the UI canvas),
// filling it, with one page strip per group of the catalogue (`groups`) and the bookmark strip.
// `keys` types the page numbers. The screen manager lists it (id "level_select"); give it the game
// controller and the group list's bookmark choice with Follow before its first frame.
LevelScreen& CreateLevelScreen(Runtime::SceneObject& canvasObject, Runtime::TweenManager& tweens,
                               const Runtime::Input* keys, LevelScreen::Services services, int groups,
                               const LevelSelectLook& look = LoadLevelSelectLook());

// The level screen as the table of screens builds it, with its look from `look`; once the game
// exists it asks the group list (a later row) which list the player chose.
Screen& BuildLevelScreen(ScreenSite& site, const std::filesystem::path& look);

}  // namespace Kora

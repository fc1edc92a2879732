#pragma once
#include "runtime/tween/tween_manager.h"
#include "ui/home/main_screen.h"
#include "ui/menu_kit/menu_look.h"
#include "ui/screens/screen_site.h"

namespace Kora {

// "ui/home.json" in the assets folder.
MenuLook LoadHomeLook();

// The home screen as an object "MainScreen" under `canvasObject`, filling it. The screen manager
// lists it (id "main"); its Counter() is one of the currency manager's counters; give it the game
// controller with Follow once that exists. `musicClip` (under the assets folder) starts looping the
// first time the screen is shown.
MainScreen& CreateMainScreen(Runtime::SceneObject& canvasObject, Runtime::TweenManager& tweens,
                             MainScreen::Services services, std::string musicClip,
                             const MenuLook& look = LoadHomeLook());

// The home screen as the table of screens builds it, after the side choice its free-game buttons
// open, with its look from `look`; its counter is one of the hint counters.
Screen& BuildMainScreen(ScreenSite& site, const std::filesystem::path& look);

}  // namespace Kora

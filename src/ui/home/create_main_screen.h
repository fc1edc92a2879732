#pragma once
#include "runtime/tween/tween_manager.h"
#include "ui/home/main_screen.h"
#include "ui/menu_kit/menu_look.h"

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

}  // namespace Kora

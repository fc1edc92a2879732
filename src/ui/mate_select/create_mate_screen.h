#pragma once
#include "runtime/scene_object.h"
#include "runtime/tween/tween_manager.h"
#include "ui/mate_select/mate_screen.h"
#include "ui/mate_select/mate_select_look.h"
#include "ui/screens/screen_site.h"

namespace Kora {

// The group list as an object "MateScreen" under `canvasObject` (the object of the UI canvas),
// filling it, with screen id "mate_select" and one entry per group of the catalogue (`groups`). The
// screen manager lists it before its first frame; give it the game controller with Follow.
MateScreen& CreateMateScreen(Runtime::SceneObject& canvasObject, Runtime::TweenManager& tweens,
                             MateSelectServices services, int groups, const MateSelectLook& look = LoadMateSelectLook());

// The group list as the table of screens builds it, with its look from `look`.
Screen& BuildMateScreen(ScreenSite& site, const std::filesystem::path& look);

}  // namespace Kora

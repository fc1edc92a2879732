#pragma once
#include "runtime/scene_object.h"
#include "runtime/tween/tween_manager.h"
#include "ui/mate_select/mate_screen.h"
#include "ui/mate_select/mate_select_look.h"

namespace Kora {

// The group list as an object "MateScreen" under `canvasObject` (the object of the UI canvas),
// filling it, with screen id "mate_select" and one entry per group of the game controller's
// catalogue. Made after the controller; the screen manager lists it before its first frame.
MateScreen& CreateMateScreen(Runtime::SceneObject& canvasObject, Runtime::TweenManager& tweens,
                             MateSelectServices services, const MateSelectLook& look = LoadMateSelectLook());

}  // namespace Kora

#pragma once
#include "runtime/canvas/button.h"
#include "runtime/scene_object.h"
#include "ui/challenge/challenge_look.h"
#include "ui/level_select/level_btn.h"

namespace Kora {

// A button on a rounded face of that colour, its whole face the touch target.
Runtime::Ui::Button& FacedButton(Runtime::SceneObject& object, Chess::Game::Colour face, float radius);

// A day of the calendar as the daily challenge draws it, a cell of the look's size named "0" under
// `parent`: its number, the tick of a day done in the top-right corner, the lock of one not yet
// open, and the ring of today (hidden until a state rings it). Other calendars draw theirs with it.
LevelBtn& CalendarDayButton(Runtime::SceneObject& parent, const ChallengeLook& look);

}  // namespace Kora

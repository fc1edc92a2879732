/*
 * Both choices act on the game first, then hide the dialog uncancelled.
 */
#include "ui/popups/level_complete_pop_up.h"

namespace Kora {

void LevelCompletePopUp::OnNextPress() {
  game_.NextLevel();
  hide(false);
}

void LevelCompletePopUp::OnReplayPressed() {
  game_.StartGame();
  hide(false);
}

}  // namespace Kora

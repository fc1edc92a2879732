/*
 * Goes back one screen, then hides the dialog as not cancelled.
 */
#include "ui/popups/game_over_pop_up.h"

#include "ui/screens/screen_manager.h"

namespace Kora {

void GameOverPopUp::back() {
  screens_.Back();
  hide(false);
}

}  // namespace Kora

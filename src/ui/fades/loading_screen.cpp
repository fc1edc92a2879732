#include "ui/fades/loading_screen.h"

#include <utility>

namespace Kora {

void LoadingScreen::Start() { StartRoutine(LoadGameScene()); }

Platform::Routine LoadingScreen::LoadGameScene() {
  co_await Platform::seconds(waitSec);
  const auto load = scenes_.LoadSceneAsync(sceneName);
  if (!load) co_return;
  // A named wait, not a temporary in the co_await: the routine is stopped here when the load replaces
  // its scene, and GCC 12 then destroys such a temporary twice (releasing `load` once too often).
  Platform::UntilWait loaded = Platform::until([load] { return load->isDone; });
  co_await std::move(loaded);
}

}  // namespace Kora

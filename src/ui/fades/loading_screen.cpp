#include "ui/fades/loading_screen.h"

namespace Kora {

void LoadingScreen::Start() { StartRoutine(LoadGameScene()); }

Platform::Routine LoadingScreen::LoadGameScene() {
  co_await Platform::seconds(waitSec);
  const auto load = scenes_.LoadSceneAsync(sceneName);
  if (!load) co_return;
  co_await Platform::until([load] { return load->isDone; });
}

}  // namespace Kora

#pragma once
#include <string>

#include "runtime/component.h"
#include "ui/fades/scene_directory.h"

namespace Kora {

// The start-up scene's one job: after a short wait, load the game scene and wait for it to arrive
// (the start-up scene goes with the load).
class LoadingScreen : public Runtime::Component {
 public:
  explicit LoadingScreen(SceneDirectory& scenes) : scenes_(scenes) {}

  float waitSec = 0.5f;
  std::string sceneName = "MainGame";

  void Start() override;

 private:
  Platform::Routine LoadGameScene();

  SceneDirectory& scenes_;
};

}  // namespace Kora

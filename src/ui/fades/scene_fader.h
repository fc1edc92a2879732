#pragma once
#include <string>

#include "platform/core/event.h"
#include "runtime/canvas/canvas_group.h"
#include "runtime/component.h"
#include "runtime/tween/tween_manager.h"
#include "ui/fades/scene_directory.h"

namespace Kora {

// The overlay that covers the screen while a scene is loaded through it and uncovers the new scene.
// It belongs to a scene that outlives the loads (the frame loop keeps it beside the active one); a
// second copy destroys its own object, so the first one stays the only one. The directory outlives it.
class SceneFader : public Runtime::Component {
 public:
  SceneFader(SceneDirectory& scenes, Runtime::TweenManager& tweens) : scenes_(scenes), tweens_(tweens) {}

  static SceneFader* Instance;

  Runtime::Ui::CanvasGroup* group = nullptr;
  float fadeTime = 0.5f;
  // The wait between a scene's arrival and its uncovering.
  float uncoverDelay = 0.3f;

  void LoadScene(int sceneIndex);
  void LoadScene(const std::string& sceneName);
  void activate(bool active);

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // Exactly one of the two names the scene.
  Platform::Routine LoadRoutine(int sceneIndex, std::string sceneName);
  // Every scene that arrives is uncovered, also one that replaced itself: an overlay left covering
  // would block the game for good.
  void OnSceneLoaded();
  void StartLoad(int sceneIndex, std::string sceneName);

  SceneDirectory& scenes_;
  Runtime::TweenManager& tweens_;
  Platform::ListenerHandle loadedListener_;
  Platform::RoutineId loadRoutine_{};
  Platform::RoutineId uncover_{};
  bool duplicate_ = false;
};

}  // namespace Kora

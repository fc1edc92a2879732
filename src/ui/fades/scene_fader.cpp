#include "ui/fades/scene_fader.h"

#include <utility>

#include "runtime/scene.h"
#include "runtime/scene_object.h"
#include "ui/screens/group_switch.h"

namespace Kora {
namespace {

constexpr float kLoadingOpacity = 0.8f;
constexpr int kByName = -1;

}  // namespace

SceneFader* SceneFader::Instance = nullptr;

void SceneFader::Awake() {
  if (Instance && Instance != this) {
    duplicate_ = true;
    return;
  }
  Instance = this;
  group = Object().GetComponent<Runtime::Ui::CanvasGroup>();
  if (!group) group = &Object().AddComponent<Runtime::Ui::CanvasGroup>();
}

void SceneFader::Start() {
  // Destroyed from inside a frame, so the scene lets go of it once the frame has ended.
  if (duplicate_) {
    GetScene().Destroy(Object());
    return;
  }
  activate(false);
}

void SceneFader::OnEnable() {
  if (duplicate_) return;
  loadedListener_ = scenes_.sceneLoaded.Add([this](int /*buildIndex*/) { OnSceneLoaded(); });
}

void SceneFader::OnDisable() {
  if (!duplicate_) scenes_.sceneLoaded.Remove(loadedListener_);
}

void SceneFader::OnDestroy() {
  if (Instance != this) return;
  tweens_.Kill(group);
  Instance = nullptr;
}

void SceneFader::activate(bool active) { SetGroupActive(*group, active); }

void SceneFader::LoadScene(int sceneIndex) { StartLoad(sceneIndex, {}); }

void SceneFader::LoadScene(const std::string& sceneName) { StartLoad(kByName, sceneName); }

void SceneFader::StartLoad(int sceneIndex, std::string sceneName) {
  if (loadRoutine_) StopRoutine(loadRoutine_);
  // The uncovering of an earlier scene, still waiting, would lift the cover off this load.
  if (uncover_) StopRoutine(uncover_);
  loadRoutine_ = StartRoutine(LoadRoutine(sceneIndex, std::move(sceneName)));
}

Platform::Routine SceneFader::LoadRoutine(int sceneIndex, std::string sceneName) {
  activate(false);
  tweens_.OpacityTo(*group, kLoadingOpacity, fadeTime).SetUnscaledTime();
  co_await Platform::seconds(fadeTime);
  // The cover's last step would otherwise leave it at its loading opacity, not opaque.
  tweens_.Kill(group);
  activate(true);
  if (sceneIndex != kByName)
    scenes_.LoadScene(sceneIndex);
  else
    scenes_.LoadScene(sceneName);
}

void SceneFader::OnSceneLoaded() {
  uncover_ = Invoke(uncoverDelay, [this] {
    tweens_.OpacityTo(*group, 0.0f, fadeTime).SetUnscaledTime().OnComplete([this] { activate(false); });
  });
}

}  // namespace Kora

#pragma once
#include "runtime/component.h"

namespace Zelvar {

// Puts a manager of the game logic into the scene as a component, in the scene's order, and hands
// it whichever of the life-cycle calls it has. The manager is made later (its constructor needs
// the views and managers around it) and bound before the scene is activated; it outlives the
// component's life in the scene.
template <typename Manager>
class Hosted final : public Runtime::Component {
 public:
  void Bind(Manager& manager) { manager_ = &manager; }

  void OnEnable() override {
    if constexpr (requires(Manager& m) { m.OnEnable(); }) manager_->OnEnable();
  }
  void Start() override {
    if constexpr (requires(Manager& m) { m.Start(); }) manager_->Start();
  }
  void Update() override {
    if constexpr (requires(Manager& m) { m.Update(); }) manager_->Update();
  }
  void OnDisable() override {
    if constexpr (requires(Manager& m) { m.OnDisable(); }) manager_->OnDisable();
  }
  void OnApplicationPause(bool paused) override {
    if constexpr (requires(Manager& m) { m.OnApplicationPause(paused); }) manager_->OnApplicationPause(paused);
  }
  void OnApplicationFocus(bool focused) override {
    if constexpr (requires(Manager& m) { m.OnApplicationFocus(focused); }) manager_->OnApplicationFocus(focused);
  }
  void OnApplicationQuit() override {
    if constexpr (requires(Manager& m) { m.OnApplicationQuit(); }) manager_->OnApplicationQuit();
  }

 private:
  Manager* manager_ = nullptr;
};

}  // namespace Zelvar

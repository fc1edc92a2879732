#pragma once
#include <functional>
#include <memory>

#include "platform/time/frame_scheduler.h"
#include "platform/time/routine.h"

namespace Runtime {

class Scene;
class SceneObject;

// Behaviour attached to a scene object. The scene calls the hooks below, all on the main thread:
// Awake once when the object is first active in the scene, OnEnable/OnDisable whenever the
// component becomes active and enabled or stops being so, Start once before its first Update,
// Update once per frame in creation order, OnDestroy when its object is destroyed (after
// OnDisable). The app hooks reach every active and enabled component.
//
// Routines and delayed calls started through the component are owned by it: they stop when it is
// disabled or destroyed.
class Component {
 public:
  Component() = default;
  // A copy (for templates) keeps the settings of the original but none of its scene state.
  Component(const Component& other) : enabled_(other.enabled_) {}
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  SceneObject& Object() const { return *object_; }
  Scene& GetScene() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an object active in the scene.
  bool IsActiveAndEnabled() const { return live_; }

  Platform::RoutineId StartRoutine(Platform::Routine routine);
  Platform::RoutineId Invoke(float delaySeconds, std::function<void()> call);
  void StopRoutine(Platform::RoutineId id);
  void StopAllRoutines();

  // A fresh copy for a template instance; components that cannot be copied give none.
  virtual std::unique_ptr<Component> Clone() const { return nullptr; }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}
  // The pointer entered or left a collider of this component's object.
  virtual void OnPointerEnter() {}
  virtual void OnPointerExit() {}

 private:
  friend class Scene;
  friend class SceneObject;

  SceneObject* object_ = nullptr;
  bool enabled_ = true;
  bool awake_ = false;
  bool started_ = false;
  bool live_ = false;
  bool destroyed_ = false;
};

// Gives a component a Clone through its copy constructor: `class Tile : public Copyable<Tile>`.
template <typename Derived, typename Base = Component>
class Copyable : public Base {
 public:
  using Base::Base;
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

}  // namespace Runtime

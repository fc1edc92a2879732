#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/time/frame_scheduler.h"
#include "runtime/camera.h"
#include "runtime/component_lookups.h"
#include "runtime/scene_object.h"
#include "runtime/tween_stage.h"

namespace Runtime {

class BoxCollider;
class Painter;
class Renderer;

// The game scene: the object tree, the components in creation order, the main camera, the
// per-frame routines and the frame order. One frame is
//   UpdatePointer (input) -> RunFrame: Start, Update in creation order, routines and delayed calls,
//   tweens, destruction of what was destroyed meanwhile -> Draw.
// Draw only reads, so a frame can be drawn any number of times without changing the game.
class Scene {
 public:
  explicit Scene(Vec2 screenSize);
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  // Disables and destroys the components, the newest first.
  ~Scene();

  Camera& MainCamera() { return camera_; }
  const Camera& MainCamera() const { return camera_; }
  Platform::FrameScheduler& Scheduler() { return scheduler_; }
  void SetTweens(TweenStage* tweens) { tweens_ = tweens; }

  // A new object, top-level when parent is null.
  SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
  // An object that only serves as the original of Instantiate: never updated, drawn or hit. Its
  // parent, if any, is another template object. Objects never move between templates and the live
  // scene (SetParent throws std::logic_error).
  SceneObject& CreateTemplate(std::string name, SceneObject* parent = nullptr);
  // A copy of the object, its components (Component::Clone) and its children, as a live object.
  // Throws std::logic_error when one of its components cannot be copied.
  SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr);
  // Disables and destroys the object, its children and their components: at the end of the
  // current frame when called from inside one, else at once.
  void Destroy(SceneObject& object);

  // A top-level object with that name, else null.
  SceneObject* Find(std::string_view name) const;
  // The first live component of that type, in creation order.
  template <typename T>
  T* FindComponent() const {
    for (Component* component : lookups_.Of<T>(components_))
      if (component->IsActiveAndEnabled()) return ComponentLookups::As<T>(component);
    return nullptr;
  }
  template <typename T>
  std::vector<T*> FindComponents() const {
    std::vector<T*> found;
    for (Component* component : lookups_.Of<T>(components_))
      if (component->IsActiveAndEnabled()) found.push_back(ComponentLookups::As<T>(component));
    return found;
  }

  // Input stage: the pointer's world position (none while no pointer is known); tells the
  // components of colliders the pointer entered or left.
  void UpdatePointer(std::optional<WorldPoint> pointer);
  // The live collider under the point nearest the camera, else null.
  BoxCollider* OverlapPoint(WorldPoint point) const;

  void RunFrame(float deltaSeconds);
  void Draw(Painter& painter) const;

  void AppPaused(bool paused);
  void AppFocused(bool focused);
  void AppQuitting();

  float DeltaTime() const { return deltaTime_; }
  double Time() const { return time_; }
  long FrameCount() const { return frameCount_; }

 private:
  friend class SceneObject;
  friend class Component;

  void Register(Component& component);
  // Calls Awake, OnEnable and OnDisable as the subtree's active flags now ask.
  void Refresh(SceneObject& subtree);
  void RefreshComponent(Component& component);
  void DestroyNow(SceneObject& object);
  void Unregister(Component& component);
  template <typename Call>
  void ForEachLive(Call call);

  Camera camera_;
  Platform::FrameScheduler scheduler_;
  TweenStage* tweens_ = nullptr;
  // Parent of the top-level objects, and of the templates.
  std::unique_ptr<SceneObject> root_;
  std::unique_ptr<SceneObject> templates_;
  // In creation order; a destroyed component leaves a null until the frame ends.
  std::vector<Component*> components_;
  // The registered components by type, for FindComponent(s).
  mutable ComponentLookups lookups_;
  std::vector<Renderer*> renderers_;
  std::vector<BoxCollider*> colliders_;
  std::vector<BoxCollider*> hovered_;
  std::vector<SceneObject*> pendingDestroy_;
  bool inFrame_ = false;
  float deltaTime_ = 0.0f;
  double time_ = 0.0;
  long frameCount_ = 0;
};

}  // namespace Runtime

/*
 * Forwards a component's enabling, routines and delayed calls to its scene, naming the component
 * as owner so they can be stopped together. Routine calls need an attached component, because
 * GetScene dereferences object_.
 */
#include "runtime/component.h"

#include "runtime/scene.h"
#include "runtime/scene_object.h"

namespace Runtime {

Scene& Component::GetScene() const { return object_->GetScene(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Before attachment there is no scene to tell, so only the flag changes.
  if (object_) GetScene().RefreshComponent(*this);
}

Platform::RoutineId Component::StartRoutine(Platform::Routine routine) {
  return GetScene().Scheduler().Start(std::move(routine), this);
}

Platform::RoutineId Component::Invoke(float delaySeconds, std::function<void()> call) {
  return GetScene().Scheduler().InvokeAfter(delaySeconds, std::move(call), this);
}

void Component::StopRoutine(Platform::RoutineId id) { GetScene().Scheduler().Stop(id); }

void Component::StopAllRoutines() { GetScene().Scheduler().StopAll(this); }

}  // namespace Runtime

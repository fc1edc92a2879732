/*
 * Holds one node of the tree: a parent owns its children, and each child points back to it.
 * Activity, position and scale are worked out on each call by walking up the parents, so nothing
 * has to be updated below a node that moves. Changes that can affect activity are passed on to the
 * scene, except for templates.
 */
#include "runtime/scene_object.h"

#include <algorithm>

#include "runtime/scene.h"

namespace Runtime {

SceneObject::SceneObject(Scene& scene, std::string name, bool isTemplate)
    : scene_(scene), name_(std::move(name)), template_(isTemplate) {}

SceneObject::~SceneObject() = default;

void SceneObject::Attach(std::unique_ptr<Component> component) {
  // Must be set before Register, which may run hooks at once and reads the object through this
  // pointer.
  component->object_ = this;
  Component& added = *component;
  components_.push_back(std::move(component));
  lookups_.Added(added);
  if (!template_) scene_.Register(added);
}

SceneObject* SceneObject::FindChild(std::string_view name) const {
  for (const auto& child : children_)
    if (child->name_ == name) return child.get();
  return nullptr;
}

bool SceneObject::ActiveInHierarchy() const {
  for (const SceneObject* object = this; object; object = object->parent_)
    if (!object->active_ || object->destroying_) return false;
  return true;
}

void SceneObject::SetActive(bool active) {
  if (active_ == active) return;
  active_ = active;
  if (!template_) scene_.Refresh(*this);
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
  // Needs a parent, so it is not for the hidden roots. The caller must keep the result, or the
  // object is freed.
  auto& siblings = parent_->children_;
  const auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& child) { return child.get() == this; });
  std::unique_ptr<SceneObject> self = std::move(*it);
  siblings.erase(it);
  parent_ = nullptr;
  return self;
}

void SceneObject::SetParent(SceneObject* parent) {
  SceneObject* newParent = parent ? parent : (template_ ? scene_.templates_.get() : scene_.root_.get());
  if (newParent == parent_) return;
  if (newParent->template_ != template_)
    throw std::logic_error("object \"" + name_ + "\" cannot move between a template and the live scene");
  for (const SceneObject* up = newParent; up; up = up->parent_)
    if (up == this) throw std::logic_error("object \"" + name_ + "\" cannot become a child of its own child");
  // All checks come before this step, so a refused move leaves the tree as it was. The local
  // values are kept, so the world position follows the new parent.
  std::unique_ptr<SceneObject> self = Detach();
  parent_ = newParent;
  newParent->children_.push_back(std::move(self));
  if (!template_) scene_.Refresh(*this);
}

// The scene's hidden roots sit at the origin with scale 1, so a top-level object's local values
// are its world values.
WorldPoint SceneObject::Position() const {
  if (!parent_) return {};
  // With the parent at x 10 and world scale 3, a local x of 2 gives 16; SetPosition turns 16 back
  // into 2.
  return parent_->Position() + localPosition_ * parent_->WorldScale();
}

void SceneObject::SetPosition(WorldPoint world) {
  if (!parent_) return;
  const float parentScale = parent_->WorldScale();
  const WorldPoint offset = world - parent_->Position();
  // Under a parent of scale 0 every local position lands on the parent, so zero is stored instead
  // of dividing by it.
  localPosition_ = parentScale != 0.0f ? offset * (1.0f / parentScale) : WorldPoint{};
}

float SceneObject::WorldScale() const {
  if (!parent_) return 1.0f;
  return parent_->WorldScale() * localScale_;
}

}  // namespace Runtime

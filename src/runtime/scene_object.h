#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/component.h"
#include "runtime/component_lookups.h"
#include "runtime/geometry.h"

namespace Runtime {

class Scene;

// A named node of the scene tree: a local position (z orders sprites in depth, smaller is nearer),
// a uniform scale, an active flag, components and children. Objects own their children and
// components; the scene owns the top-level objects. World position = parent's world position +
// parent's world scale × local position.
class SceneObject {
 public:
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;
  ~SceneObject();

  Scene& GetScene() const { return scene_; }
  // Objects made by Scene::CreateTemplate and their children: never updated, drawn or hit.
  bool IsTemplate() const { return template_; }

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  // Null for a top-level object.
  SceneObject* Parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }
  // Null makes it top-level. The local position and scale stay as they are.
  void SetParent(SceneObject* parent);
  int ChildCount() const { return static_cast<int>(children_.size()); }
  SceneObject& Child(int index) const { return *children_.at(index); }
  // A direct child with that name, else null.
  SceneObject* FindChild(std::string_view name) const;

  bool ActiveSelf() const { return active_; }
  bool ActiveInHierarchy() const;
  void SetActive(bool active);

  WorldPoint LocalPosition() const { return localPosition_; }
  void SetLocalPosition(WorldPoint position) { localPosition_ = position; }
  float LocalScale() const { return localScale_; }
  void SetLocalScale(float scale) { localScale_ = scale; }
  WorldPoint Position() const;
  void SetPosition(WorldPoint world);
  float WorldScale() const;

  template <typename T, typename... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component));
    return added;
  }
  // The first component of that type on this object, else null.
  template <typename T>
  T* GetComponent() const {
    const std::vector<Component*>& found = lookups_.Of<T>(components_);
    return found.empty() ? nullptr : ComponentLookups::As<T>(found.front());
  }
  // Every component of that type on this object, in the order they were added.
  template <typename T>
  class Components {
   public:
    explicit Components(const std::vector<Component*>& found) : found_(found) {}
    int Count() const { return static_cast<int>(found_.size()); }
    T& operator[](int index) const { return *ComponentLookups::As<T>(found_[static_cast<std::size_t>(index)]); }

   private:
    const std::vector<Component*>& found_;
  };
  template <typename T>
  Components<T> GetComponents() const {
    return Components<T>(lookups_.Of<T>(components_));
  }
  // On this object or its descendants, depth first, inactive ones included.
  template <typename T>
  T* GetComponentInChildren() const {
    if (T* own = GetComponent<T>()) return own;
    for (const auto& child : children_)
      if (T* found = child->template GetComponentInChildren<T>()) return found;
    return nullptr;
  }
  int ComponentCount() const { return static_cast<int>(components_.size()); }
  Component& ComponentAt(int index) const { return *components_.at(index); }

 private:
  friend class Scene;
  SceneObject(Scene& scene, std::string name, bool isTemplate);

  void Attach(std::unique_ptr<Component> component);
  std::unique_ptr<SceneObject> Detach();

  Scene& scene_;
  std::string name_;
  bool template_;
  bool active_ = true;
  bool destroying_ = false;
  WorldPoint localPosition_;
  float localScale_ = 1.0f;
  SceneObject* parent_ = nullptr;
  std::vector<std::unique_ptr<SceneObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  // A component never leaves its object, so the lists only grow.
  mutable ComponentLookups lookups_;
};

}  // namespace Runtime

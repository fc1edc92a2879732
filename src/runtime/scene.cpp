/*
 * Keeps the object tree and, beside it, flat lists of the live scene's components, which Register
 * fills and Unregister clears. When an active flag changes, Refresh compares what each component
 * should be with its live_ flag and calls the hooks for the difference. RunFrame walks the
 * component list by index, since hooks may add to it, and puts destruction off to its end, where
 * DestroyNow runs the last hooks, takes the components off the lists and frees the subtree.
 * Templates hang under a root of their own and never enter these lists.
 */
#include "runtime/scene.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/box_collider.h"
#include "runtime/renderer.h"

namespace Runtime {

Scene::Scene(Vec2 screenSize)
    : camera_(screenSize),
      root_(new SceneObject(*this, "", false)),
      templates_(new SceneObject(*this, "", true)) {}

Scene::~Scene() {
  for (auto it = components_.rbegin(); it != components_.rend(); ++it) {
    Component* component = *it;
    if (!component) continue;
    // Only a live component gets OnDisable, and only one that was awake gets OnDestroy, so an
    // object that was never active goes without either hook.
    if (component->live_) {
      component->live_ = false;
      component->OnDisable();
    }
    if (component->awake_) component->OnDestroy();
    component->destroyed_ = true;
  }
  // The routines may hold references into the components: end them before the objects go.
  scheduler_.StopAll(nullptr);
  for (Component* component : components_)
    if (component) scheduler_.StopAll(component);
}

SceneObject& Scene::CreateObject(std::string name, SceneObject* parent) {
  SceneObject* owner = parent ? parent : root_.get();
  // Checked here and in CreateTemplate, so that a new object always has the same template flag as
  // its parent.
  if (owner->template_)
    throw std::logic_error("live object \"" + name + "\" cannot be made inside a template: use CreateTemplate");
  owner->children_.push_back(std::unique_ptr<SceneObject>(new SceneObject(*this, std::move(name), false)));
  SceneObject& created = *owner->children_.back();
  created.parent_ = owner;
  return created;
}

SceneObject& Scene::CreateTemplate(std::string name, SceneObject* parent) {
  SceneObject* owner = parent ? parent : templates_.get();
  if (!owner->template_) throw std::logic_error("template \"" + name + "\" cannot be made inside a live object");
  owner->children_.push_back(std::unique_ptr<SceneObject>(new SceneObject(*this, std::move(name), true)));
  SceneObject& created = *owner->children_.back();
  created.parent_ = owner;
  return created;
}

namespace {
// The copy's tree without its components, which are attached once the whole tree stands.
void CopyTree(const SceneObject& from, SceneObject& to, Scene& scene,
              std::vector<std::pair<const SceneObject*, SceneObject*>>& pairs) {
  // Sets the flag the original has, which can switch the copy's top object on again; Instantiate
  // therefore clears it once more after the copy.
  to.SetActive(from.ActiveSelf());
  to.SetLocalPosition(from.LocalPosition());
  to.SetLocalScale(from.LocalScale());
  pairs.emplace_back(&from, &to);
  for (int i = 0; i < from.ChildCount(); ++i)
    CopyTree(from.Child(i), scene.CreateObject(from.Child(i).Name(), &to), scene, pairs);
}
}  // namespace

SceneObject& Scene::Instantiate(const SceneObject& original, SceneObject* parent) {
  // Built inactive so that no component wakes up before all its siblings exist.
  SceneObject& holder = CreateObject(original.Name(), parent);
  // While the holder is inactive, ActiveInHierarchy is false for the whole copy, so Attach
  // registers the components without waking them.
  holder.active_ = false;
  std::vector<std::pair<const SceneObject*, SceneObject*>> pairs;
  CopyTree(original, holder, *this, pairs);
  holder.active_ = false;
  for (auto [from, to] : pairs) {
    for (const auto& component : from->components_) {
      std::unique_ptr<Component> copy = component->Clone();
      if (!copy) throw std::logic_error("a component of \"" + from->Name() + "\" cannot be copied");
      to->Attach(std::move(copy));
    }
  }
  // With the tree complete, the original's own flag is restored and one Refresh wakes the copy, an
  // object's components before those of its children.
  holder.active_ = original.ActiveSelf();
  Refresh(holder);
  return holder;
}

void Scene::Register(Component& component) {
  // The component is listed before its hooks run, so that a search made from its own OnEnable
  // already finds it.
  components_.push_back(&component);
  lookups_.Added(component);
  if (auto* renderer = dynamic_cast<Renderer*>(&component)) renderers_.push_back(renderer);
  if (auto* collider = dynamic_cast<BoxCollider*>(&component)) colliders_.push_back(collider);
  RefreshComponent(component);
}

void Scene::RefreshComponent(Component& component) {
  const SceneObject& object = *component.object_;
  // Without this check a template's component would wake up as soon as something refreshed it.
  if (component.destroyed_ || object.template_) return;
  const bool objectActive = object.ActiveInHierarchy();
  if (objectActive && !component.awake_) {
    // The flag is set before the hook, so a refresh started from inside Awake does not call Awake
    // again; live_ below is set ahead of its hooks for the same reason.
    component.awake_ = true;
    component.Awake();
  }
  // Activity is read again because Awake may have switched the component or its object off, in
  // which case OnEnable must not follow.
  const bool wanted = objectActive && component.enabled_ && !component.destroyed_ && object.ActiveInHierarchy();
  if (wanted && !component.live_) {
    component.live_ = true;
    component.OnEnable();
  } else if (!wanted && component.live_) {
    component.live_ = false;
    scheduler_.StopAll(&component);
    component.OnDisable();
  }
}

void Scene::Refresh(SceneObject& subtree) {
  // Indexes, not iterators: a hook may add components or children.
  for (std::size_t i = 0; i < subtree.components_.size(); ++i) RefreshComponent(*subtree.components_[i]);
  for (std::size_t i = 0; i < subtree.children_.size(); ++i) Refresh(*subtree.children_[i]);
}

void Scene::Destroy(SceneObject& object) {
  if (object.destroying_) return;
  if (inFrame_) {
    // An object may be listed twice, or beside its own parent; RunFrame drops such entries when it
    // takes the object.
    pendingDestroy_.push_back(&object);
    return;
  }
  DestroyNow(object);
}

void Scene::DestroyNow(SceneObject& object) {
  // From here ActiveInHierarchy is false for the whole subtree, which is what makes the Refresh
  // below disable its live components.
  object.destroying_ = true;
  Refresh(object);  // OnDisable for the live components of the subtree
  // The components are gathered first, parents before children, so that the OnDestroy hooks run
  // over a list of their own and not over the tree.
  std::vector<Component*> doomed;
  auto collect = [&doomed](auto& self, SceneObject& node) -> void {
    for (auto& component : node.components_) doomed.push_back(component.get());
    for (auto& child : node.children_) self(self, *child);
  };
  collect(collect, object);
  for (Component* component : doomed) {
    if (component->awake_ && !component->destroyed_) component->OnDestroy();
    component->destroyed_ = true;
    Unregister(*component);
  }
  // Ownership passes from the parent to this local, which frees the subtree on return, after the
  // gathered components have left the scene's lists.
  std::unique_ptr<SceneObject> owned = object.Detach();
}

void Scene::Unregister(Component& component) {
  scheduler_.StopAll(&component);
  // The slot is nulled and not erased, because ForEachLive may be walking the list by index and
  // erasing would shift the components behind it.
  std::replace(components_.begin(), components_.end(), &component, static_cast<Component*>(nullptr));
  lookups_.Removed(component);
  // For a component that is no renderer the cast gives null, which matches nothing in the list.
  std::erase(renderers_, static_cast<Renderer*>(dynamic_cast<Renderer*>(&component)));
  if (auto* collider = dynamic_cast<BoxCollider*>(&component)) {
    std::erase(colliders_, collider);
    std::erase(hovered_, collider);
  }
}

SceneObject* Scene::Find(std::string_view name) const { return root_->FindChild(name); }

template <typename Call>
void Scene::ForEachLive(Call call) {
  // The count is taken up front: components added by a hook during this pass are left for the next
  // pass.
  const std::size_t count = components_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* component = components_[i];
    if (component && component->live_) call(*component);
  }
}

void Scene::UpdatePointer(std::optional<WorldPoint> pointer) {
  std::vector<BoxCollider*> now;
  if (pointer)
    for (BoxCollider* collider : colliders_)
      if (collider->IsActiveAndEnabled() && collider->Contains(*pointer)) now.push_back(collider);
  // The new set is stored before any hook runs, so that Unregister can remove a collider from it;
  // the loops below work on their own copies. Exits are told before entries.
  const std::vector<BoxCollider*> before = std::exchange(hovered_, now);
  auto notify = [this](BoxCollider* collider, bool entered) {
    // A hook may destroy the object; skip colliders gone meanwhile.
    if (std::find(colliders_.begin(), colliders_.end(), collider) == colliders_.end()) return;
    SceneObject& object = collider->Object();
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
      Component& component = *object.components_[i];
      if (!component.live_) continue;
      entered ? component.OnPointerEnter() : component.OnPointerExit();
    }
  };
  for (BoxCollider* collider : before)
    if (std::find(now.begin(), now.end(), collider) == now.end()) notify(collider, false);
  for (BoxCollider* collider : now)
    if (std::find(before.begin(), before.end(), collider) == before.end()) notify(collider, true);
}

BoxCollider* Scene::OverlapPoint(WorldPoint point) const {
  BoxCollider* nearest = nullptr;
  for (BoxCollider* collider : colliders_) {
    if (!collider->IsActiveAndEnabled() || !collider->Contains(point)) continue;
    // Smaller z is nearer. With equal z the later registered collider wins, as the later renderer
    // is drawn on top in Draw; sorting order plays no part here.
    if (!nearest || collider->Object().Position().z <= nearest->Object().Position().z) nearest = collider;
  }
  return nearest;
}

void Scene::RunFrame(float deltaSeconds) {
  inFrame_ = true;
  // The clock moves first, so Start and Update already read this frame's time.
  deltaTime_ = deltaSeconds;
  time_ += deltaSeconds;
  ++frameCount_;
  ForEachLive([](Component& component) {
    if (component.started_) return;
    component.started_ = true;
    component.Start();
  });
  ForEachLive([](Component& component) {
    // A component made during the Start pass is in the list by now but has not started; it waits
    // for the next frame to get Start and then Update.
    if (component.started_) component.Update();
  });
  scheduler_.Advance(deltaSeconds);
  if (tweens_) tweens_->Advance(deltaSeconds);
  // Still "in the frame": what the destroy hooks destroy joins the list instead of going at once.
  while (!pendingDestroy_.empty()) {
    // If both a parent and its child are listed and the parent comes first, both entries go now,
    // since DestroyNow frees the child with it.
    SceneObject* object = pendingDestroy_.front();
    // Everything listed at or under it goes with it; listed objects are all alive until here.
    std::erase_if(pendingDestroy_, [object](const SceneObject* listed) {
      for (const SceneObject* up = listed; up; up = up->parent_)
        if (up == object) return true;
      return false;
    });
    DestroyNow(*object);
  }
  inFrame_ = false;
  // No pass is walking the list any more, so the null slots can be closed up.
  std::erase(components_, nullptr);
}

void Scene::Draw(Painter& painter) const {
  std::vector<const Renderer*> live;
  live.reserve(renderers_.size());
  for (const Renderer* renderer : renderers_)
    if (renderer->IsActiveAndEnabled()) live.push_back(renderer);
  // Later means on top: order 0 at z 5 is drawn first, then order 0 at z 1, then order 1 at z 9.
  // The stable sort keeps registration order among equals.
  std::stable_sort(live.begin(), live.end(), [](const Renderer* a, const Renderer* b) {
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    return a->Object().Position().z > b->Object().Position().z;
  });
  for (const Renderer* renderer : live) renderer->Draw(painter);
}

void Scene::AppPaused(bool paused) {
  ForEachLive([paused](Component& component) { component.OnApplicationPause(paused); });
}

void Scene::AppFocused(bool focused) {
  ForEachLive([focused](Component& component) { component.OnApplicationFocus(focused); });
}

void Scene::AppQuitting() {
  ForEachLive([](Component& component) { component.OnApplicationQuit(); });
}

}  // namespace Runtime

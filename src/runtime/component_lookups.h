#pragma once
#include <algorithm>
#include <forward_list>
#include <memory>
#include <type_traits>
#include <vector>

#include "runtime/component.h"

namespace Runtime {

// Lists of components by type, each found on the first ask and then kept as components come and
// go: the canvas asks every object, and the scene, for the same few types every frame. A list
// stays where it is for the owner's life (a list's nodes do not move), and keeps the order of the
// components it was made from, later ones after. Thousands of objects hold one each, most asked for
// a type or two: an empty one takes a pointer (a deque took its first 600 bytes at once).
class ComponentLookups {
 public:
  // The components of type T among `all` (pointers to components, owning or not, null ones skipped).
  template <typename T, typename Components>
  const std::vector<Component*>& Of(const Components& all) {
    for (const Lookup& lookup : lookups_)
      if (lookup.type == &kTypeTag<T>) return lookup.found;
    Lookup& lookup = lookups_.emplace_front(Lookup{&kTypeTag<T>, &IsA<T>, {}});
    for (const auto& component : all)
      if (component && IsA<T>(*component)) lookup.found.push_back(std::to_address(component));
    return lookup.found;
  }
  void Added(Component& component) {
    for (Lookup& lookup : lookups_)
      if (lookup.matches(component)) lookup.found.push_back(&component);
  }
  void Removed(Component& component) {
    for (Lookup& lookup : lookups_) std::erase(lookup.found, &component);
  }

  // A component known to be a T; an interface beside Component takes a cross-cast.
  template <typename T>
  static T* As(Component* component) {
    if constexpr (std::is_base_of_v<Component, T>)
      return static_cast<T*>(component);
    else
      return dynamic_cast<T*>(component);
  }

 private:
  struct Lookup {
    const char* type;
    bool (*matches)(const Component&);
    std::vector<Component*> found;
  };
  // One address per component type, naming its lookup.
  template <typename T>
  static inline const char kTypeTag = 0;
  template <typename T>
  static bool IsA(const Component& component) {
    return dynamic_cast<const T*>(&component) != nullptr;
  }

  std::forward_list<Lookup> lookups_;
};

}  // namespace Runtime

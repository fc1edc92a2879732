#pragma once
#include "runtime/component.h"
#include "runtime/geometry.h"

namespace Runtime {

// An axis-aligned box centred on its object, `size` world units at scale 1. The scene's point
// query and the pointer enter/exit calls (Component::OnPointerEnter/Exit, to every component of
// the object) use it.
class BoxCollider final : public Copyable<BoxCollider> {
 public:
  Vec2 size{1.0f, 1.0f};
  bool Contains(WorldPoint point) const;
};

}  // namespace Runtime

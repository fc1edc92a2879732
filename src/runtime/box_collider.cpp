/*
 * Tests a point against the box's half extents around its object's position, edges included: size
 * 1 at scale 2 reaches 1 unit each way.
 */
#include "runtime/box_collider.h"

#include <cmath>

#include "runtime/scene_object.h"

namespace Runtime {

bool BoxCollider::Contains(WorldPoint point) const {
  const WorldPoint centre = Object().Position();
  const float scale = Object().WorldScale();
  return std::abs(point.x - centre.x) <= size.x * scale * 0.5f && std::abs(point.y - centre.y) <= size.y * scale * 0.5f;
}

}  // namespace Runtime

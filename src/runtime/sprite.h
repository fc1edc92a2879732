#pragma once
#include <string>

#include "runtime/geometry.h"

namespace Runtime {

// An image and its size in world units at scale 1. The file is a PNG or SVG under the assets
// folder; an SVG is rasterised at the pixel size it is drawn at, so it stays sharp at any scale.
// A sprite without a file is a plain rectangle in the tint colour.
struct Sprite {
  std::string file;
  Vec2 size{1.0f, 1.0f};
  friend bool operator==(const Sprite&, const Sprite&) = default;
};

}  // namespace Runtime

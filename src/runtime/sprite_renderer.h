#pragma once
#include <optional>

#include "runtime/painter.h"
#include "runtime/renderer.h"
#include "runtime/sprite.h"

namespace Runtime {

// Draws a sprite centred on its object, scaled by the object's world scale and tinted. Without a
// sprite it draws nothing.
class SpriteRenderer final : public Copyable<SpriteRenderer, Renderer> {
 public:
  std::optional<Sprite> sprite;
  Colour colour = Colour::White();
  void Draw(Painter& painter) const override;
};

}  // namespace Runtime

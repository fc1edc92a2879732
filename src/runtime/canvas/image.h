#pragma once
#include <optional>
#include <string>

#include "runtime/canvas/graphic.h"

namespace Runtime::Ui {

// A soft shadow under a panel: offset (canvas units, y up; negative y falls below) and blur width.
struct Shadow {
  Vec2 offset{0.0f, -8.0f};
  float blur = 24.0f;
  Chess::Game::Colour colour{0.0f, 0.0f, 0.0f, 0.45f};
};

// Fills its rectangle with a plain colour, rounded by `cornerRadius` (canvas units), or with an image
// of the assets folder ("icons/gear.svg", rasterised at the physical size), tinted by the colour.
// Rotated with its rectangle (connector lines); a rotated plain fill has square corners.
class Image final : public Copyable<Image, Graphic> {
 public:
  std::string sprite;
  float cornerRadius = 0.0f;
  std::optional<Shadow> shadow;

  void Draw(UiPainter& painter, float opacity) const override;
};

}  // namespace Runtime::Ui

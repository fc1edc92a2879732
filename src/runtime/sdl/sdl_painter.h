#pragma once
#include "runtime/camera.h"
#include "runtime/painter.h"
#include "runtime/sdl/display.h"
#include "runtime/sdl/texture_cache.h"

namespace Runtime {

// The painter of a real frame: world units through the camera to logical pixels, then onto the
// display's output pixels, where images and texts are rasterised at their physical size.
class SdlPainter final : public Painter {
 public:
  SdlPainter(Display& display, TextureCache& textures, const Camera& camera)
      : display_(display), textures_(textures), camera_(camera) {}

  void DrawSprite(const Sprite& sprite, WorldPoint centre, float scale, Colour tint) override;
  void DrawText(std::string_view text, const TextStyle& style, WorldPoint boxCentre, Vec2 boxSize,
                Alignment alignment, float inset) override;
  void DrawTriangles(std::span<const Vec2> vertices, std::span<const int> indices, Colour colour,
                     std::span<const float> coverage) override;

 private:
  // Output pixel of a world point.
  Vec2 ToPixels(float x, float y) const;
  float PixelsPerUnit() const { return camera_.PixelsPerUnit() * display_.Scale(); }

  Display& display_;
  TextureCache& textures_;
  const Camera& camera_;
};

}  // namespace Runtime

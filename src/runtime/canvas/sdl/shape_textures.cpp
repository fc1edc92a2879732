/*
 * Builds alpha masks for rounded shapes on the CPU and uploads them as textures, cached by radius
 * and blur. Get turns each pixel's signed distance from the shape's edge into an alpha, and also
 * keeps the middle row's alphas in the mask. A returned reference stays valid while the object
 * lives, because adding to the map never moves its entries.
 */
#include "runtime/canvas/sdl/shape_textures.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace Runtime::Ui {
namespace {

// Signed distance from a point to a rounded square centred on the origin (negative inside).
float DistanceToRoundedSquare(float x, float y, float halfSide, float radius) {
  const float qx = std::abs(x) - (halfSide - radius);
  const float qy = std::abs(y) - (halfSide - radius);
  const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
  return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

}  // namespace

ShapeTextures::~ShapeTextures() {
  for (auto& [key, mask] : masks_) SDL_DestroyTexture(mask.texture);
}

const ShapeTextures::Mask& ShapeTextures::Get(int radius, int blur) {
  radius = std::max(radius, 0);
  blur = std::max(blur, 0);
  const auto key = std::make_tuple(radius, blur);
  if (auto found = masks_.find(key); found != masks_.end()) return found->second;

  const int margin = blur > 0 ? blur : 1;
  const int corner = radius + margin;
  const int side = 2 * corner + 1;
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
  Mask mask{nullptr, corner, margin, std::vector<std::uint8_t>(side)};
  // The failure is cached as well, with a null texture and an edge of zeros, so this key is not
  // tried again.
  if (!surface) return masks_[key] = std::move(mask);
  const float centre = static_cast<float>(side) * 0.5f;
  // For radius 8 and blur 0, corner is 9, side 19, centre 9.5 and halfSide 8.5. In the middle row
  // the first pixel lies 0.5 outside the edge (alpha 0) and the next 0.5 inside (255), so straight
  // edges stay sharp.
  const float halfSide = centre - static_cast<float>(margin);
  auto* pixels = static_cast<Uint32*>(surface->pixels);
  for (int row = 0; row < side; ++row) {
    for (int column = 0; column < side; ++column) {
      const float d = DistanceToRoundedSquare(static_cast<float>(column) + 0.5f - centre,
                                              static_cast<float>(row) + 0.5f - centre, halfSide,
                                              static_cast<float>(radius));
      // A blurred edge falls off like a Gaussian of about blur / 2; a crisp one covers its pixel.
      const float alpha = blur > 0 ? 0.5f * std::erfc(d * 2.0f / static_cast<float>(blur)) : std::clamp(0.5f - d, 0.0f, 1.0f);
      const auto a = static_cast<Uint32>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255.0f));
      // The pitch counts bytes and may include padding, so rows are stepped by it and not by side.
      pixels[row * (surface->pitch / 4) + column] = (a << 24) | 0x00FFFFFFu;
      if (row == corner) mask.edge[column] = static_cast<std::uint8_t>(a);
    }
  }
  mask.texture = SDL_CreateTextureFromSurface(renderer_, surface.get());
  if (mask.texture) SDL_SetTextureBlendMode(mask.texture, SDL_BLENDMODE_BLEND);
  return masks_[key] = std::move(mask);
}

}  // namespace Runtime::Ui

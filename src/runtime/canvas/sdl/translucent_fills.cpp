#include "runtime/canvas/sdl/translucent_fills.h"

#include <SDL.h>

#include <algorithm>

namespace Runtime::Ui {
namespace {

// Below this many pixels a fill's blend costs less than a copy of a swatch.
constexpr int kLeastPixels = 4096;
// Swatches kept: the background, a dim, a card or two.
constexpr std::size_t kSwatches = 4;

bool IsSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace

TranslucentFills::TranslucentFills(SDL_Renderer* renderer) : renderer_(renderer), software_(IsSoftware(renderer)) {}

TranslucentFills::~TranslucentFills() {
  for (const Swatch& swatch : swatches_) SDL_DestroyTexture(swatch.texture);
}

bool TranslucentFills::Fill(const SDL_Rect& rect, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t alpha) {
  if (!software_ || rect.w * rect.h < kLeastPixels) return false;
  int outputWidth = 0;
  int outputHeight = 0;
  SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
  // Only what lies on the output is blended; no swatch needs to be larger.
  const SDL_Rect output{0, 0, outputWidth, outputHeight};
  SDL_Rect to{};
  if (!SDL_IntersectRect(&rect, &output, &to)) return true;
  const std::uint32_t colour = (static_cast<std::uint32_t>(r) << 16) | (static_cast<std::uint32_t>(g) << 8) | b;
  Swatch* swatch = SwatchOf(colour, to.w, to.h);
  if (!swatch) return false;
  SDL_SetTextureAlphaMod(swatch->texture, alpha);
  const SDL_Rect from{0, 0, to.w, to.h};
  SDL_RenderCopy(renderer_, swatch->texture, &from, &to);
  return true;
}

TranslucentFills::Swatch* TranslucentFills::SwatchOf(std::uint32_t colour, int width, int height) {
  ++fills_;
  auto found = std::find_if(swatches_.begin(), swatches_.end(), [colour](const Swatch& s) { return s.colour == colour; });
  if (found != swatches_.end() && found->width >= width && found->height >= height) {
    found->lastUsed = fills_;
    return &*found;
  }
  if (found == swatches_.end()) {
    if (swatches_.size() < kSwatches) {
      found = swatches_.emplace(swatches_.end());
    } else {
      found = std::min_element(swatches_.begin(), swatches_.end(),
                               [](const Swatch& a, const Swatch& b) { return a.lastUsed < b.lastUsed; });
    }
  }
  // A new swatch, or a larger one for a larger fill.
  if (found->texture) SDL_DestroyTexture(found->texture);
  width = std::max(width, found->colour == colour ? found->width : 0);
  height = std::max(height, found->colour == colour ? found->height : 0);
  *found = Swatch{colour, SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, width, height),
                  width, height, fills_};
  void* pixels = nullptr;
  int pitch = 0;
  if (!found->texture || SDL_LockTexture(found->texture, nullptr, &pixels, &pitch) != 0) {
    if (found->texture) SDL_DestroyTexture(found->texture);
    swatches_.erase(found);
    return nullptr;
  }
  for (int row = 0; row < height; ++row)
    std::fill_n(reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(pixels) + row * pitch), width, 0xFF000000u | colour);
  SDL_UnlockTexture(found->texture);
  SDL_SetTextureBlendMode(found->texture, SDL_BLENDMODE_BLEND);
  return &*found;
}

}  // namespace Runtime::Ui

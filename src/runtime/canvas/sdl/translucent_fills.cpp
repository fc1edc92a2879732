#include "runtime/canvas/sdl/translucent_fills.h"

#include <SDL.h>

#include <algorithm>

namespace Runtime::Ui {
namespace {

// Below this many pixels a fill's blend costs less than a copy of a swatch.
constexpr int kLeastPixels = 4096;
// Swatches kept: the background, a dim, cards of a few colours.
constexpr std::size_t kSwatches = 8;
// A swatch's height: a fill is copied down from it this many rows at a time.
constexpr int kBand = 16;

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
  Swatch* swatch = SwatchOf(colour, to.w);
  if (!swatch) return false;
  SDL_SetTextureAlphaMod(swatch->texture, alpha);
  for (int top = to.y; top < to.y + to.h; top += kBand) {
    const int rows = std::min(kBand, to.y + to.h - top);
    const SDL_Rect from{0, 0, to.w, rows};
    const SDL_Rect band{to.x, top, to.w, rows};
    SDL_RenderCopy(renderer_, swatch->texture, &from, &band);
  }
  return true;
}

TranslucentFills::Swatch* TranslucentFills::SwatchOf(std::uint32_t colour, int width) {
  ++fills_;
  auto found = std::find_if(swatches_.begin(), swatches_.end(), [colour](const Swatch& s) { return s.colour == colour; });
  if (found != swatches_.end() && found->width >= width) {
    found->lastUsed = fills_;
    return &*found;
  }
  if (found == swatches_.end()) {
    found = swatches_.size() < kSwatches
                ? swatches_.emplace(swatches_.end())
                : std::min_element(swatches_.begin(), swatches_.end(),
                                   [](const Swatch& a, const Swatch& b) { return a.lastUsed < b.lastUsed; });
  }
  // A new swatch, or a wider one for a wider fill.
  if (found->texture) SDL_DestroyTexture(found->texture);
  *found = Swatch{colour, SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, width, kBand),
                  width, fills_};
  void* pixels = nullptr;
  int pitch = 0;
  if (!found->texture || SDL_LockTexture(found->texture, nullptr, &pixels, &pitch) != 0) {
    if (found->texture) SDL_DestroyTexture(found->texture);
    swatches_.erase(found);
    return nullptr;
  }
  for (int row = 0; row < kBand; ++row)
    std::fill_n(reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(pixels) + row * pitch), width, 0xFF000000u | colour);
  SDL_UnlockTexture(found->texture);
  SDL_SetTextureBlendMode(found->texture, SDL_BLENDMODE_BLEND);
  return &*found;
}

}  // namespace Runtime::Ui

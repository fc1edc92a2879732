#include "runtime/canvas/sdl/translucent_fills.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace Runtime::Ui {
namespace {

// Below this many pixels a fill's blend costs less than writing and copying the texture.
constexpr int kLeastPixels = 4096;

bool IsSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace

TranslucentFills::TranslucentFills(SDL_Renderer* renderer) : renderer_(renderer), software_(IsSoftware(renderer)) {}

TranslucentFills::~TranslucentFills() {
  if (texture_) SDL_DestroyTexture(texture_);
}

bool TranslucentFills::Fill(const SDL_Rect& rect, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t alpha) {
  if (!software_ || rect.w * rect.h < kLeastPixels) return false;
  int outputWidth = 0;
  int outputHeight = 0;
  SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
  // Only what lies on the output is blended; the texture needs to be no larger.
  SDL_Rect to{};
  const SDL_Rect output{0, 0, outputWidth, outputHeight};
  if (!SDL_IntersectRect(&rect, &output, &to)) return true;
  if (!texture_ || width_ < outputWidth || height_ < outputHeight) {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, outputWidth, outputHeight);
    if (!texture_) return false;
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    width_ = outputWidth;
    height_ = outputHeight;
    filledWidth_ = filledHeight_ = 0;
  }
  const std::uint32_t colour = (static_cast<std::uint32_t>(r) << 16) | (static_cast<std::uint32_t>(g) << 8) | b;
  if (colour != colour_ || to.w > filledWidth_ || to.h > filledHeight_) {
    const SDL_Rect area{0, 0, std::max(to.w, colour == colour_ ? filledWidth_ : 0),
                        std::max(to.h, colour == colour_ ? filledHeight_ : 0)};
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture_, &area, &pixels, &pitch) != 0) return false;
    for (int row = 0; row < area.h; ++row) {
      auto* line = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(pixels) + row * pitch);
      std::fill_n(line, area.w, 0xFF000000u | colour);
    }
    SDL_UnlockTexture(texture_);
    colour_ = colour;
    filledWidth_ = area.w;
    filledHeight_ = area.h;
  }
  SDL_SetTextureAlphaMod(texture_, alpha);
  const SDL_Rect from{0, 0, to.w, to.h};
  SDL_RenderCopy(renderer_, texture_, &from, &to);
  return true;
}

}  // namespace Runtime::Ui

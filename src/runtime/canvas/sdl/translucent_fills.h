#pragma once
#include <cstdint>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;

namespace Runtime::Ui {

// Large see-through fills (a pop-up's dim, a fade's cover, a screen's background while it slides)
// for the software renderer: it blends a fill pixel by pixel with divisions by 255, but copies an
// opaque texture with an alpha several times faster, rounding by shifts instead, at most 2 levels
// from the fill. The colour is written once into a texture as large as the output and copied from
// there. Other renderers blend fills on the graphics card and are left to do so.
class TranslucentFills {
 public:
  explicit TranslucentFills(SDL_Renderer* renderer);
  TranslucentFills(const TranslucentFills&) = delete;
  TranslucentFills& operator=(const TranslucentFills&) = delete;
  ~TranslucentFills();

  // Blends the colour at `alpha` (1…254) over the output pixels of the rectangle; false when it is
  // left to a plain fill (a small one, another renderer).
  bool Fill(const SDL_Rect& rect, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t alpha);

 private:
  SDL_Renderer* renderer_;
  const bool software_;
  SDL_Texture* texture_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  // The colour written into the texture, as 0xRRGGBB, and over how much of it from the top-left.
  std::uint32_t colour_ = 0;
  int filledWidth_ = 0;
  int filledHeight_ = 0;
};

}  // namespace Runtime::Ui

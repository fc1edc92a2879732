#pragma once
#include <cstdint>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;

namespace Runtime::Ui {

// Large see-through fills (a pop-up's dim, a fade's cover, a screen's background while it slides)
// for the software renderer: it blends a fill pixel by pixel with divisions by 255, but copies an
// opaque texture with an alpha several times faster, rounding by shifts instead, at most 2 levels
// from the fill. A fill's colour is written once into a band of a texture (a swatch) as wide as the
// widest fill of that colour, copied down the fill band after band; the colours of the latest
// fills keep theirs.
// Other renderers blend fills on the graphics card and are left to do so.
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
  struct Swatch {
    // 0xRRGGBB.
    std::uint32_t colour = 0;
    SDL_Texture* texture = nullptr;
    int width = 0;
    long lastUsed = 0;
  };
  // A swatch of the colour at least this wide.
  Swatch* SwatchOf(std::uint32_t colour, int width);

  SDL_Renderer* renderer_;
  const bool software_;
  std::vector<Swatch> swatches_;
  long fills_ = 0;
};

}  // namespace Runtime::Ui

#pragma once
#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace Runtime::Ui {

// White masks of rounded corners, anti-aliased or blurred, one per radius and blur in whole output
// pixels. Each is a square of side 2k + 1 whose middle row and column are the straight edges, so it
// is drawn as nine pieces over a rectangle of any size.
class ShapeTextures {
 public:
  struct Mask {
    SDL_Texture* texture = nullptr;
    // The corner pieces' side, and how far the mask reaches beyond the shape's edge.
    int corner = 0;
    int margin = 0;
    // The alphas of the middle row, left to right (the middle column's, top to bottom, are the
    // same): what the straight edges and the middle are filled with.
    std::vector<std::uint8_t> edge;
  };

  explicit ShapeTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
  ShapeTextures(const ShapeTextures&) = delete;
  ShapeTextures& operator=(const ShapeTextures&) = delete;
  ~ShapeTextures();

  // blur 0: a crisp edge with one pixel of anti-aliasing.
  const Mask& Get(int radius, int blur);

 private:
  SDL_Renderer* renderer_;
  std::map<std::tuple<int, int>, Mask> masks_;
};

}  // namespace Runtime::Ui

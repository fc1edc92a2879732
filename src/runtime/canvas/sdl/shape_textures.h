#pragma once
#include <map>
#include <tuple>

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
  };

  explicit ShapeTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
  ShapeTextures(const ShapeTextures&) = delete;
  ShapeTextures& operator=(const ShapeTextures&) = delete;
  ~ShapeTextures();

  // blur 0: a crisp edge with one pixel of anti-aliasing.
  Mask Get(int radius, int blur);

 private:
  SDL_Renderer* renderer_;
  std::map<std::tuple<int, int>, Mask> masks_;
};

}  // namespace Runtime::Ui

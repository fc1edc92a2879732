#pragma once
#include <cstddef>
#include <functional>
#include <vector>

#include "runtime/canvas/draw_list.h"
#include "runtime/sdl/display.h"

struct SDL_Texture;

namespace Runtime {
class Scene;
}

namespace Runtime::Ui {

// Draws a frame in layers, the background with the world first, then each canvas in drawing order,
// and draws only what changed: every layer is recorded, and the layers that make the same calls as
// last frame, from the bottom up, come back from a copy of them kept in a target texture, with only
// the layers above drawn again. A fade over a still game draws the fade; a frame that changes
// nothing draws nothing where the output keeps its pixels (headless) and is the copy elsewhere.
// A renderer without target textures draws every layer.
class FrameCache {
 public:
  FrameCache(Display& display, Painter& world, UiPainter& ui);
  FrameCache(const FrameCache&) = delete;
  FrameCache& operator=(const FrameCache&) = delete;
  ~FrameCache();

  // Clears to the background and draws the world (`drawWorld` draws it onto the painter it is
  // given) and the scene's canvases, as far as they changed.
  void Draw(Colour background, const std::function<void(Painter&)>& drawWorld, const Scene& scene);

 private:
  struct Setting {
    Colour background;
    int width = 0;
    int height = 0;
    friend bool operator==(const Setting&, const Setting&) = default;
  };

  // The bottom layers that make the calls they made last frame.
  std::size_t UnchangedLayers() const;
  void DrawLayers(std::size_t from, std::size_t to);
  // Draws the bottom `count` layers into the kept texture; false without one.
  bool Keep(std::size_t count);

  Display& display_;
  Painter& world_;
  UiPainter& ui_;
  const bool targets_;
  Setting setting_;
  Setting lastSetting_;
  std::vector<DrawList> layers_;
  std::vector<DrawList> lastLayers_;
  SDL_Texture* kept_ = nullptr;
  Setting keptSetting_;
  // How many bottom layers the kept texture holds; 0: none.
  std::size_t keptLayers_ = 0;
  // The output shows the last frame's layers, all of them.
  bool drawn_ = false;
};

}  // namespace Runtime::Ui

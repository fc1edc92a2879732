#pragma once
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/assets_folder.h"
#include "runtime/canvas/canvas.h"
#include "runtime/canvas/sdl/sdl_ui_painter.h"
#include "runtime/scene.h"
#include "runtime/sdl/display.h"
#include "runtime/sdl/fonts_folder.h"
#include "runtime/sdl/sdl_painter.h"
#include "runtime/sdl/sdl_session.h"
#include "runtime/sdl/texture_cache.h"

namespace Kora::Testing {

// A scene drawn by the software renderer on the dummy video driver as a 540×960 phone shows it: the
// world, then the canvases. The shot is saved as a PNG to be looked at and read back as pixels.
class CanvasShot {
 public:
  using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

  explicit CanvasShot(const Runtime::Scene& scene) : scene_(scene), painter_(display_, textures_, scene.MainCamera()) {}

  Surface Shoot(const std::filesystem::path& file) {
    display_.BeginFrame(background);
    scene_.Draw(painter_);
    Runtime::Ui::DrawCanvases(scene_, uiPainter_);
    display_.SavePng(file);
    Surface loaded(IMG_Load(file.c_str()), SDL_FreeSurface);
    EXPECT_NE(loaded, nullptr) << file;
    return Surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  }

  // At a screen point (bottom-left origin, y up), as the rectangles give them.
  static SDL_Color Pixel(const Surface& surface, float x, float y) {
    return ImagePixel(surface, static_cast<int>(x), surface->h - 1 - static_cast<int>(y));
  }
  // At an image pixel (top-left origin, rows down), as the PNG shows it.
  static SDL_Color ImagePixel(const Surface& surface, int column, int row) {
    const auto* line = static_cast<const Uint8*>(surface->pixels) + row * surface->pitch;
    return {line[column * 4], line[column * 4 + 1], line[column * 4 + 2], line[column * 4 + 3]};
  }

  // Runs `frames` frames through `frame`; at each one where the rectangle (screen points) stands
  // partly on the screen, shoots and fails the test at the first point right of it, across its
  // height to the screen's edge, that is not the plain background: what a clipped strip sliding
  // with its screen let show beside itself. Returns the number of frames checked.
  int CheckNothingRightOf(const std::function<Runtime::Ui::Rect()>& rect, const std::function<void()>& frame,
                          int frames, const std::filesystem::path& file) {
    int checked = 0;
    for (int i = 0; i < frames; ++i) {
      frame();
      const Runtime::Ui::Rect shown = rect();
      const float right = shown.x + shown.width;
      if (right < 8.0f || right > static_cast<float>(display_.LogicalSize().x) - 8.0f) continue;
      const Surface surface = Shoot(file);
      ++checked;
      for (float y = shown.y + 4.0f; y < shown.y + shown.height; y += 8.0f)
        for (float x = right + 2.0f; x < display_.LogicalSize().x; x += 6.0f) {
          const SDL_Color pixel = Pixel(surface, x, y);
          if (pixel.r != Channel(background.r) || pixel.g != Channel(background.g) || pixel.b != Channel(background.b)) {
            ADD_FAILURE() << file.filename() << " frame " << i << ": (" << x << ", " << y << ") is drawn beside the "
                          << "rectangle ending at x " << right;
            return checked;
          }
        }
    }
    return checked;
  }

  static constexpr Chess::Game::Colour background{0x1E / 255.0f, 0x22 / 255.0f, 0x2B / 255.0f, 1.0f};

 private:
  static Uint8 Channel(float value) { return static_cast<Uint8>(value * 255.0f + 0.5f); }

  const Runtime::Scene& scene_;
  Runtime::SdlSession session_{true};
  Runtime::Display display_{{{540, 960}, true}};
  Runtime::TextureCache textures_{display_.Renderer(), Platform::AssetsFolder(), Runtime::FontsFolder()};
  Runtime::SdlPainter painter_;
  Runtime::Ui::SdlUiPainter uiPainter_{display_, textures_};
};

}  // namespace Kora::Testing

#pragma once
#include <filesystem>
#include <string>

#include "runtime/geometry.h"
#include "view/colour.h"
#include "view/screen_point.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace Runtime {

// Where a frame is drawn: a window (high-DPI aware, resizable, vsync) or, headless, an off-screen
// surface of exactly the logical size drawn by the software renderer. The logical screen is mapped
// onto the output centred, as large as fits, keeping its aspect ratio. The renderer's draw blend
// mode is "blend" whenever a drawing call returns.
class Display {
 public:
  struct Options {
    Vec2 logicalSize{540, 960};
    bool headless = false;
    std::string title = "Zelvar";
  };

  explicit Display(const Options& options);
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;
  ~Display();

  SDL_Renderer* Renderer() const { return renderer_; }
  Vec2 LogicalSize() const { return logicalSize_; }
  bool Headless() const { return window_ == nullptr; }

  // Reads the output size again (after a resize) and clears it to the colour.
  void BeginFrame(Chess::Game::Colour background);
  // Output pixels per logical pixel, and the output pixel of the logical screen's top-left corner.
  float Scale() const { return scale_; }
  Vec2 Origin() const { return origin_; }
  // A window point (as mouse events give it) as a screen point of the logical screen.
  Chess::Game::ScreenPoint WindowToScreen(float x, float y) const;
  // A point of the window in 0..1 (as finger events give it) as a screen point, and back.
  Chess::Game::ScreenPoint NormalisedToScreen(float x, float y) const;
  Vec2 ScreenToNormalised(Chess::Game::ScreenPoint point) const;

  // The frame drawn so far; call before Present.
  void SavePng(const std::filesystem::path& file) const;
  void Present();

 private:
  Vec2 logicalSize_;
  SDL_Window* window_ = nullptr;
  SDL_Surface* target_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  Vec2 output_;
  float scale_ = 1.0f;
  Vec2 origin_;
};

}  // namespace Runtime

#pragma once
#include <filesystem>
#include <string>

#include "runtime/geometry.h"
#include "runtime/safe_area.h"
#include "view/colour.h"
#include "view/screen_point.h"

struct SDL_Renderer;
struct SDL_Window;

namespace Runtime {

// Where a frame is drawn: a resizable, high-DPI aware window (vsync), or headless, a window of SDL's
// dummy driver drawn by the software renderer. The logical screen is the whole window, whatever its
// shape: the scene lays itself out for it. Output pixels may be more than logical ones (a Retina
// screen, a phone's device pixel ratio of 2–3): `Scale` says how many, so text, icons and pieces are
// rasterised at the physical size. The renderer's draw blend mode is "blend" whenever a drawing call
// returns.
class Display {
 public:
  struct Options {
    Vec2 logicalSize{540, 960};
    bool headless = false;
    // Headless only: output pixels per logical pixel, as a phone's screen has them.
    float pixelRatio = 1.0f;
    std::string title = "Zelvar";
  };

  explicit Display(const Options& options);
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;
  ~Display();

  SDL_Renderer* Renderer() const { return renderer_; }
  // The window's size in logical pixels, as read by the last BeginFrame.
  Vec2 LogicalSize() const { return logicalSize_; }
  bool Headless() const { return headless_; }
  // Asks the window for another logical size (a script's resize; a person drags the window's edge).
  // The next BeginFrame reads what the window became.
  void Resize(Vec2 logicalSize);

  // The insets the platform reports for the screen's edges (none on the desktop).
  const SafeArea& Safe() const { return safe_; }
  void SetSafeArea(const SafeArea& safe) { safe_ = safe; }

  // Reads the window's logical and output sizes again (after a resize).
  void ReadSizes();
  // Reads the sizes, and clears the window to the colour.
  void BeginFrame(Chess::Game::Colour background);
  // Output pixels per logical pixel.
  float Scale() const { return scale_; }
  // A window point (as mouse events give it) as a screen point (origin bottom-left, y up).
  Chess::Game::ScreenPoint WindowToScreen(float x, float y) const;
  // A point of the window in 0..1 (as finger events give it) as a screen point, and back.
  Chess::Game::ScreenPoint NormalisedToScreen(float x, float y) const;
  Vec2 ScreenToNormalised(Chess::Game::ScreenPoint point) const;

  // The frame drawn so far, at its output size; call before Present.
  void SavePng(const std::filesystem::path& file) const;
  void Present();

 private:
  bool headless_;
  float pixelRatio_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  Vec2 logicalSize_;
  SafeArea safe_;
  float scale_ = 1.0f;
};

}  // namespace Runtime

/*
 * Owns the SDL window and its renderer, and converts between window units, logical pixels and the
 * renderer's output pixels. `pixelRatio_` links the first two and is 1 unless headless; `scale_`
 * links the last two. ReadSizes refreshes the logical size and the scale, and the point
 * conversions use what it read last, so a Resize shows in them only after the next BeginFrame or
 * ReadSizes.
 */
#include "runtime/sdl/display.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "runtime/sdl/colour_channel.h"

namespace Runtime {
namespace {

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

// At least 1, so a tiny length never asks for a window without width or height.
int Pixels(float length) { return std::max(1, static_cast<int>(std::lround(length))); }

}  // namespace

Display::Display(const Options& options)
    : headless_(options.headless), pixelRatio_(options.headless ? std::max(options.pixelRatio, 0.1f) : 1.0f) {
  // Headless, the dummy driver's window is as many pixels as the screen it stands for has.
  const int width = Pixels(options.logicalSize.x * pixelRatio_);
  const int height = Pixels(options.logicalSize.y * pixelRatio_);
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE);
  if (!window_) Fail("no window");
  if (!headless_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
  // Headless always comes here, as does a window whose vsync renderer could not be made.
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) Fail("no renderer");
  // Every drawing code may count on this between its calls.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  ReadSizes();
}

Display::~Display() {
  // The renderer goes first, as it draws into the window.
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
}

void Display::Resize(Vec2 logicalSize) {
  SDL_SetWindowSize(window_, Pixels(logicalSize.x * pixelRatio_), Pixels(logicalSize.y * pixelRatio_));
}

void Display::ReadSizes() {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  int outputWidth = 0;
  int outputHeight = 0;
  SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
  logicalSize_ = {static_cast<float>(width) / pixelRatio_, static_cast<float>(height) / pixelRatio_};
  // A window 1080 wide at a headless ratio of 2 is 540 logical pixels; with an output of 1080 the
  // scale is 2. A width of 0 gives 1 and avoids the division.
  scale_ = logicalSize_.x > 0.0f ? static_cast<float>(outputWidth) / logicalSize_.x : 1.0f;
}

void Display::BeginFrame(Chess::Game::Colour background) {
  ReadSizes();
  SDL_SetRenderDrawColor(renderer_, Channel(background.r), Channel(background.g), Channel(background.b), 255);
  SDL_RenderClear(renderer_);
}

// Window y runs down from the top, screen y up from the bottom: at ratio 2 and logical height 960,
// y 480 becomes 960 - 240 = 720.
Chess::Game::ScreenPoint Display::WindowToScreen(float x, float y) const {
  return {x / pixelRatio_, logicalSize_.y - y / pixelRatio_};
}

Chess::Game::ScreenPoint Display::NormalisedToScreen(float x, float y) const {
  return {x * logicalSize_.x, logicalSize_.y - y * logicalSize_.y};
}

Vec2 Display::ScreenToNormalised(Chess::Game::ScreenPoint point) const {
  return {point.x / logicalSize_.x, (logicalSize_.y - point.y) / logicalSize_.y};
}

void Display::SavePng(const std::filesystem::path& file) const {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  // Freed on every way out, including the exceptions Fail throws.
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> shot(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
  if (!shot) Fail("screenshot surface");
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) != 0)
    Fail("screenshot read");
  if (IMG_SavePNG(shot.get(), file.c_str()) != 0) Fail("screenshot " + file.string());
}

void Display::Present() { SDL_RenderPresent(renderer_); }

}  // namespace Runtime

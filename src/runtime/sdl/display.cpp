#include "runtime/sdl/display.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace Runtime {
namespace {

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

Uint8 Channel(float value) { return static_cast<Uint8>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace

Display::Display(const Options& options) : logicalSize_(options.logicalSize) {
  const int width = static_cast<int>(logicalSize_.x);
  const int height = static_cast<int>(logicalSize_.y);
  if (options.headless) {
    target_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!target_) Fail("no off-screen surface");
    renderer_ = SDL_CreateSoftwareRenderer(target_);
    if (!renderer_) Fail("no software renderer");
  } else {
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE);
    if (!window_) Fail("no window");
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) Fail("no renderer");
  }
  // Every drawing code may count on this between its calls.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

Display::~Display() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (target_) SDL_FreeSurface(target_);
  if (window_) SDL_DestroyWindow(window_);
}

void Display::BeginFrame(Chess::Game::Colour background) {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  output_ = {static_cast<float>(width), static_cast<float>(height)};
  scale_ = std::min(output_.x / logicalSize_.x, output_.y / logicalSize_.y);
  origin_ = {(output_.x - logicalSize_.x * scale_) * 0.5f, (output_.y - logicalSize_.y * scale_) * 0.5f};
  const SDL_Color fill{Channel(background.r), Channel(background.g), Channel(background.b), 255};
  const bool letterboxed = origin_.x >= 0.5f || origin_.y >= 0.5f;
  // The bars beside a letterboxed screen are black; the screen itself takes the background.
  if (letterboxed)
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  else
    SDL_SetRenderDrawColor(renderer_, fill.r, fill.g, fill.b, 255);
  SDL_RenderClear(renderer_);
  if (!letterboxed) return;
  SDL_SetRenderDrawColor(renderer_, fill.r, fill.g, fill.b, 255);
  const SDL_FRect screen{origin_.x, origin_.y, logicalSize_.x * scale_, logicalSize_.y * scale_};
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_RenderFillRectF(renderer_, &screen);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

Chess::Game::ScreenPoint Display::WindowToScreen(float x, float y) const {
  int windowWidth = 1;
  int windowHeight = 1;
  if (window_) SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
  const float pixelX = window_ ? x * output_.x / static_cast<float>(windowWidth) : x;
  const float pixelY = window_ ? y * output_.y / static_cast<float>(windowHeight) : y;
  return {(pixelX - origin_.x) / scale_, logicalSize_.y - (pixelY - origin_.y) / scale_};
}

Chess::Game::ScreenPoint Display::NormalisedToScreen(float x, float y) const {
  return {(x * output_.x - origin_.x) / scale_, logicalSize_.y - (y * output_.y - origin_.y) / scale_};
}

Vec2 Display::ScreenToNormalised(Chess::Game::ScreenPoint point) const {
  return {(origin_.x + point.x * scale_) / output_.x, (origin_.y + (logicalSize_.y - point.y) * scale_) / output_.y};
}

void Display::SavePng(const std::filesystem::path& file) const {
  if (target_) {
    if (IMG_SavePNG(target_, file.c_str()) != 0) Fail("screenshot " + file.string());
    return;
  }
  const int width = static_cast<int>(output_.x);
  const int height = static_cast<int>(output_.y);
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> shot(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
  if (!shot) Fail("screenshot surface");
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) != 0)
    Fail("screenshot read");
  if (IMG_SavePNG(shot.get(), file.c_str()) != 0) Fail("screenshot " + file.string());
}

void Display::Present() { SDL_RenderPresent(renderer_); }

}  // namespace Runtime

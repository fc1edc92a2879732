#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/assets_folder.h"
#include "runtime/canvas/sdl/sdl_ui_painter.h"
#include "runtime/sdl/fonts_folder.h"
#include "runtime/sdl/sdl_session.h"

// The painter fills the straight edges and the middle of rounded shapes and shadows instead of
// stretching their mask's texels, and fills opaque colours without blending: the pixels must be
// exactly those of the mask's nine pieces stretched with blending, over any background.
namespace Runtime::Ui {
namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 120;

struct Case {
  const char* what;
  Rect rect;  // screen points, y up
  float radius;
  float blur;  // 0: a fill, else a shadow
  Colour colour;
};

// Small enough that no see-through part of them takes the large fills' way (4096 pixels or more).
const Case kCases[] = {
    {"an opaque card", {10, 12, 120, 80}, 12, 0, {0.17f, 0.19f, 0.24f, 1}},
    {"a faded card", {10, 12, 56, 40}, 8, 0, {0.35f, 0.7f, 0.41f, 0.6f}},
    {"a nearly invisible card", {10, 12, 56, 40}, 12, 0, {1, 1, 1, 0.02f}},
    {"a card off the whole pixels", {10.4f, 11.6f, 99.3f, 70.5f}, 7.5f, 0, {0.9f, 0.2f, 0.3f, 1}},
    {"a pill, its corners meeting", {20, 20, 100, 24}, 12, 0, {0.3f, 0.3f, 0.35f, 1}},
    {"a bar lower than its corners", {20, 20, 100, 10}, 12, 0, {0.3f, 0.5f, 0.35f, 0.8f}},
    {"a bar narrower than its corners", {20, 20, 14, 70}, 12, 0, {0.3f, 0.5f, 0.35f, 1}},
    {"a dot smaller than its corners both ways", {40, 40, 9, 7}, 10, 0, {0.8f, 0.8f, 0.2f, 0.7f}},
    {"a square", {5, 6, 70, 50}, 0, 0, {0.6f, 0.1f, 0.1f, 1}},
    {"a see-through square", {5, 6, 60, 50}, 0, 0, {0.6f, 0.1f, 0.1f, 0.4f}},
    {"a button's shadow", {20, 16, 60, 40}, 16, 8, {0, 0, 0, 0.35f}},
    {"an opaque shadow", {20, 16, 110, 70}, 16, 6, {0, 0, 0, 1}},
    {"a small shadow's corners meeting", {60, 50, 20, 12}, 4, 9, {0.1f, 0, 0.2f, 0.5f}},
};

// Large see-through fills are blended by another way of the software renderer's, rounded by shifts
// rather than divisions: they may differ from the blended fill by 2 levels of a channel, no more.
const Case kLargeCases[] = {
    {"a dim", {0, 0, kWidth, kHeight}, 0, 0, {0, 0, 0, 0.7f}},
    {"a fade's cover", {0, 0, kWidth, kHeight}, 0, 0, {0.12f, 0.14f, 0.17f, 0.45f}},
    {"a faded card", {10, 12, 120, 80}, 12, 0, {0.35f, 0.7f, 0.41f, 0.6f}},
    {"a card's shadow", {20, 16, 110, 70}, 16, 12, {0, 0, 0, 0.35f}},
};
constexpr int kRoundingLevels = 2;

Uint8 Channel(float value) { return static_cast<Uint8>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f); }

class MaskFill : public testing::Test {
 protected:
  MaskFill() {
    display.BeginFrame({0, 0, 0, 1});
    // A background of every shade, so any difference in the blend shows somewhere.
    std::vector<Uint32> noise(kWidth * kHeight);
    std::uint32_t seed = 12345;
    for (Uint32& pixel : noise) {
      seed = seed * 1664525u + 1013904223u;
      pixel = 0xFF000000u | (seed >> 8);
    }
    background = SDL_CreateTexture(display.Renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kWidth, kHeight);
    SDL_UpdateTexture(background, nullptr, noise.data(), kWidth * 4);
  }
  ~MaskFill() override { SDL_DestroyTexture(background); }

  std::vector<Uint32> Pixels() {
    std::vector<Uint32> pixels(kWidth * kHeight);
    SDL_RenderReadPixels(display.Renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), kWidth * 4);
    return pixels;
  }

  void DrawBackground() {
    SDL_SetRenderDrawBlendMode(display.Renderer(), SDL_BLENDMODE_NONE);
    SDL_RenderCopy(display.Renderer(), background, nullptr, nullptr);
    SDL_SetRenderDrawBlendMode(display.Renderer(), SDL_BLENDMODE_BLEND);
  }

  // The shape as the mask's nine pieces, each stretched over its part with blending; a square as a
  // blended fill.
  void DrawStretched(const Case& shape) {
    SDL_Renderer* renderer = display.Renderer();
    const SDL_FRect pixels{shape.rect.x, kHeight - shape.rect.y - shape.rect.height, shape.rect.width, shape.rect.height};
    const float radius = std::min({shape.radius, pixels.w * 0.5f, pixels.h * 0.5f});
    if (shape.blur == 0 && radius < 0.5f) {
      SDL_SetRenderDrawColor(renderer, Channel(shape.colour.r), Channel(shape.colour.g), Channel(shape.colour.b),
                             Channel(shape.colour.a));
      const SDL_FRect whole{std::round(pixels.x), std::round(pixels.y), std::round(pixels.x + pixels.w) - std::round(pixels.x),
                            std::round(pixels.y + pixels.h) - std::round(pixels.y)};
      SDL_RenderFillRectF(renderer, &whole);
      return;
    }
    const ShapeTextures::Mask& mask = masks.Get(static_cast<int>(radius), static_cast<int>(shape.blur));
    SDL_SetTextureColorMod(mask.texture, Channel(shape.colour.r), Channel(shape.colour.g), Channel(shape.colour.b));
    SDL_SetTextureAlphaMod(mask.texture, Channel(shape.colour.a));
    const float m = static_cast<float>(mask.margin);
    const float c = static_cast<float>(mask.corner);
    const float xs[] = {std::round(pixels.x) - m, std::round(pixels.x + pixels.w) + m};
    const float ys[] = {std::round(pixels.y) - m, std::round(pixels.y + pixels.h) + m};
    const float outerX[] = {xs[0], xs[0] + c, xs[1] - c, xs[1]};
    const float outerY[] = {ys[0], ys[0] + c, ys[1] - c, ys[1]};
    const int source[] = {0, mask.corner, mask.corner + 1, 2 * mask.corner + 1};
    for (int row = 0; row < 3; ++row)
      for (int column = 0; column < 3; ++column) {
        const SDL_FRect to{outerX[column], outerY[row], outerX[column + 1] - outerX[column], outerY[row + 1] - outerY[row]};
        if (to.w <= 0.0f || to.h <= 0.0f) continue;
        const SDL_Rect from{source[column], source[row], source[column + 1] - source[column], source[row + 1] - source[row]};
        SDL_RenderCopyF(renderer, mask.texture, &from, &to);
      }
  }

  void DrawPainted(const Case& shape) {
    if (shape.blur > 0)
      painter.DrawShadow(shape.rect, shape.radius, shape.blur, shape.colour);
    else
      painter.FillRect(shape.rect, shape.radius, 0.0f, shape.colour);
  }

  struct Drawn {
    std::vector<Uint32> plain, stretched, painted;
  };
  // The background alone, the shape stretched over it, and painted over it.
  Drawn DrawBothWays(const Case& shape) {
    Drawn drawn;
    DrawBackground();
    drawn.plain = Pixels();
    DrawStretched(shape);
    drawn.stretched = Pixels();
    DrawBackground();
    DrawPainted(shape);
    drawn.painted = Pixels();
    return drawn;
  }

  SdlSession session{true};
  Display display{{{kWidth, kHeight}, true}};
  TextureCache textures{display.Renderer(), Platform::AssetsFolder(), FontsFolder()};
  SdlUiPainter painter{display, textures};
  ShapeTextures masks{display.Renderer()};
  SDL_Texture* background = nullptr;
};

TEST_F(MaskFill, DrawsThePixelsOfTheStretchedMask) {
  for (const Case& shape : kCases) {
    SCOPED_TRACE(shape.what);
    const auto [plain, stretched, painted] = DrawBothWays(shape);
    int differing = 0;
    for (std::size_t i = 0; i < painted.size(); ++i) differing += painted[i] != stretched[i];
    EXPECT_EQ(differing, 0) << "pixels differ of " << painted.size();
    EXPECT_NE(painted, plain) << "the shape shows";
  }
}

TEST_F(MaskFill, BlendsLargeSeeThroughFillsWithinRounding) {
  for (const Case& shape : kLargeCases) {
    SCOPED_TRACE(shape.what);
    const auto [plain, stretched, painted] = DrawBothWays(shape);
    int largest = 0;
    int changed = 0;
    for (std::size_t i = 0; i < painted.size(); ++i) {
      changed += painted[i] != plain[i];
      for (int shift = 0; shift < 32; shift += 8)
        largest = std::max(largest, std::abs(static_cast<int>((painted[i] >> shift) & 0xFF) -
                                             static_cast<int>((stretched[i] >> shift) & 0xFF)));
    }
    EXPECT_LE(largest, kRoundingLevels);
    EXPECT_GT(changed, static_cast<int>(painted.size()) / 4) << "the shape shows";
  }
}

// Inside a clip (a page strip's edge cutting a card) a shape keeps the pixels it has unclipped; the
// stretched mask does not: SDL's scaled copy drops a stretched texel that the clip cuts.
TEST_F(MaskFill, KeepsItsPixelsInsideAClip) {
  const Case& card = kCases[1];
  // Across the top-left corner, the edges beside it and the middle.
  const Rect clip{5, 40, 60, 70};
  const int clipLeft = 5, clipTop = kHeight - 40 - 70, clipRight = 65, clipBottom = kHeight - 40;
  DrawBackground();
  const std::vector<Uint32> plain = Pixels();
  DrawPainted(card);
  const std::vector<Uint32> whole = Pixels();
  DrawBackground();
  painter.SetClip(clip);
  DrawPainted(card);
  painter.SetClip(std::nullopt);
  const std::vector<Uint32> clipped = Pixels();
  int differing = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const bool inside = x >= clipLeft && x < clipRight && y >= clipTop && y < clipBottom;
      const std::size_t i = static_cast<std::size_t>(y * kWidth + x);
      differing += clipped[i] != (inside ? whole[i] : plain[i]);
    }
  EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace Runtime::Ui

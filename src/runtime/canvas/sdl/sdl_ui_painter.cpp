#include "runtime/canvas/sdl/sdl_ui_painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace Runtime::Ui {
namespace {

Uint8 Channel(float value) { return static_cast<Uint8>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f); }

void Tint(SDL_Texture* texture, Colour colour) {
  SDL_SetTextureColorMod(texture, Channel(colour.r), Channel(colour.g), Channel(colour.b));
  SDL_SetTextureAlphaMod(texture, Channel(colour.a));
}

// The alignments run left to right, then top to bottom: TopLeft, Top, TopRight, Left, ...
int ColumnOf(Alignment alignment) { return static_cast<int>(alignment) % 3; }
int RowOf(Alignment alignment) { return static_cast<int>(alignment) / 3; }

}  // namespace

SdlUiPainter::PixelRect SdlUiPainter::ToPixels(const Rect& rect) const {
  const float scale = display_.Scale();
  const float screenHeight = display_.LogicalSize().y;
  return {rect.x * scale, (screenHeight - rect.y - rect.height) * scale, rect.width * scale, rect.height * scale};
}

void SdlUiPainter::DrawMask(const ShapeTextures::Mask& mask, PixelRect shape, Colour colour) {
  if (!mask.texture) return;
  Tint(mask.texture, colour);
  // Whole pixels, so the nine pieces meet without seams.
  const float m = static_cast<float>(mask.margin);
  const float c = static_cast<float>(mask.corner);
  const float xs[] = {std::round(shape.x) - m, 0, 0, std::round(shape.x + shape.width) + m};
  const float ys[] = {std::round(shape.y) - m, 0, 0, std::round(shape.y + shape.height) + m};
  const float outerX[] = {xs[0], xs[0] + c, xs[3] - c, xs[3]};
  const float outerY[] = {ys[0], ys[0] + c, ys[3] - c, ys[3]};
  const int source[] = {0, mask.corner, mask.corner + 1, 2 * mask.corner + 1};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const SDL_FRect to{outerX[column], outerY[row], outerX[column + 1] - outerX[column], outerY[row + 1] - outerY[row]};
      if (to.w <= 0.0f || to.h <= 0.0f) continue;
      const SDL_Rect from{source[column], source[row], source[column + 1] - source[column], source[row + 1] - source[row]};
      SDL_RenderCopyF(display_.Renderer(), mask.texture, &from, &to);
    }
  }
}

void SdlUiPainter::FillRotated(const Rect& rect, float rotation, Colour colour) {
  const Vec2 centre = rect.Centre();
  const Placement turn{centre, 1.0f, rotation};
  const Vec2 half = rect.Size() * 0.5f;
  const Vec2 corners[] = {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
  const SDL_Color c{Channel(colour.r), Channel(colour.g), Channel(colour.b), Channel(colour.a)};
  SDL_Vertex vertices[4];
  for (int i = 0; i < 4; ++i) {
    const Vec2 screen = turn.Apply(corners[i]);
    const PixelRect pixel = ToPixels({screen.x, screen.y, 0.0f, 0.0f});
    vertices[i] = SDL_Vertex{{pixel.x, pixel.y}, c, {0.0f, 0.0f}};
  }
  const int indices[] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(display_.Renderer(), nullptr, vertices, 4, indices, 6);
}

void SdlUiPainter::FillRect(const Rect& rect, float cornerRadius, float rotation, Colour colour) {
  if (rect.width <= 0.0f || rect.height <= 0.0f || colour.a <= 0.0f) return;
  if (rotation != 0.0f) return FillRotated(rect, rotation, colour);
  const PixelRect pixels = ToPixels(rect);
  const float radius = std::min({cornerRadius * display_.Scale(), pixels.width * 0.5f, pixels.height * 0.5f});
  if (radius < 0.5f) {
    SDL_SetRenderDrawColor(display_.Renderer(), Channel(colour.r), Channel(colour.g), Channel(colour.b), Channel(colour.a));
    const SDL_FRect whole{std::round(pixels.x), std::round(pixels.y), std::round(pixels.x + pixels.width) - std::round(pixels.x),
                          std::round(pixels.y + pixels.height) - std::round(pixels.y)};
    SDL_RenderFillRectF(display_.Renderer(), &whole);
    return;
  }
  DrawMask(shapes_.Get(static_cast<int>(radius), 0), pixels, colour);
}

void SdlUiPainter::DrawShadow(const Rect& rect, float cornerRadius, float blur, Colour colour) {
  if (rect.width <= 0.0f || rect.height <= 0.0f || colour.a <= 0.0f) return;
  const PixelRect pixels = ToPixels(rect);
  const float radius = std::min({cornerRadius * display_.Scale(), pixels.width * 0.5f, pixels.height * 0.5f});
  const int blurPixels = std::max(1, static_cast<int>(std::lround(blur * display_.Scale())));
  DrawMask(shapes_.Get(static_cast<int>(radius), blurPixels), pixels, colour);
}

void SdlUiPainter::DrawImage(const std::string& file, const Rect& rect, float rotation, Colour tint) {
  const PixelRect pixels = ToPixels(rect);
  const int width = static_cast<int>(std::lround(pixels.width));
  const int height = static_cast<int>(std::lround(pixels.height));
  if (width <= 0 || height <= 0 || tint.a <= 0.0f) return;
  SDL_Texture* texture = textures_.Image(file, width, height);
  if (!texture) return;
  Tint(texture, tint);
  const SDL_FRect to{std::round(pixels.x), std::round(pixels.y), static_cast<float>(width), static_cast<float>(height)};
  // SDL turns clockwise on its downward y.
  SDL_RenderCopyExF(display_.Renderer(), texture, nullptr, &to, -rotation, nullptr, SDL_FLIP_NONE);
}

void SdlUiPainter::SetClip(const std::optional<Rect>& clip) {
  if (!clip) {
    SDL_RenderSetClipRect(display_.Renderer(), nullptr);
    return;
  }
  // Whole pixels the rectangle covers at least half of, so a strip's edge lands where its shapes end.
  const PixelRect pixels = ToPixels(*clip);
  const int left = static_cast<int>(std::lround(pixels.x));
  const int top = static_cast<int>(std::lround(pixels.y));
  const SDL_Rect rect{left, top, std::max(0, static_cast<int>(std::lround(pixels.x + pixels.width)) - left),
                      std::max(0, static_cast<int>(std::lround(pixels.y + pixels.height)) - top)};
  SDL_RenderSetClipRect(display_.Renderer(), &rect);
}

std::optional<SdlUiPainter::PlacedText> SdlUiPainter::PlaceText(std::string_view text, const UiTextStyle& style,
                                                                const Rect& box, Alignment alignment, bool wrap) {
  int pixelSize = static_cast<int>(std::lround(style.size * display_.Scale()));
  if (text.empty() || pixelSize <= 0) return std::nullopt;
  const PixelRect pixels = ToPixels(box);
  const std::string lines =
      fitter_.Fit(std::string(text), pixelSize, style.bold, static_cast<int>(pixels.width), wrap, style.maxLines);
  const int column = ColumnOf(alignment);
  const auto align = column == 0 ? TextureCache::TextAlign::Left
                     : column == 1 ? TextureCache::TextAlign::Centre
                                   : TextureCache::TextAlign::Right;
  SDL_Texture* texture = textures_.Text(lines, pixelSize, style.bold, align);
  if (!texture) return std::nullopt;
  int width = 0;
  int height = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
  // A line that may not wrap and has no line limit to shorten it is drawn at the size that fits its
  // box (a long title beside the hint counter, the larger text in a row authored for the normal
  // one), rendered anew at that size so it stays sharp. Glyphs hinted at the smaller size may come
  // out a pixel or two wider than in proportion: the size steps down until the line fits.
  const auto tooLarge = [&] {
    return static_cast<float>(width) > pixels.width || static_cast<float>(height) > pixels.height;
  };
  if (!wrap && style.maxLines <= 0 && width > 0 && height > 0 && tooLarge()) {
    const float share = std::min(pixels.width / static_cast<float>(width), pixels.height / static_cast<float>(height));
    int fitting = std::max(1, static_cast<int>(static_cast<float>(pixelSize) * std::min(share, 1.0f)));
    do {
      pixelSize = fitting--;
      texture = textures_.Text(lines, pixelSize, style.bold, align);
      if (!texture) return std::nullopt;
      SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    } while (tooLarge() && fitting >= 1);
  }
  const float x = column == 0   ? pixels.x
                  : column == 2 ? pixels.x + pixels.width - static_cast<float>(width)
                                : pixels.x + (pixels.width - static_cast<float>(width)) * 0.5f;
  float y = 0.0f;
  const int row = RowOf(alignment);
  if (row == 0) {
    y = pixels.y;
  } else if (row == 2) {
    y = pixels.y + pixels.height - static_cast<float>(height);
  } else {
    // Optically centred: the middle between the first line's cap tops and the last line's baseline,
    // not the middle of the rendered lines with their descender room.
    const TextFitter::Metrics metrics = fitter_.MetricsOf(pixelSize, style.bold);
    const auto breaks = static_cast<float>(std::count(lines.begin(), lines.end(), '\n'));
    const float inkMiddle = metrics.capHeight > 0
                                ? (static_cast<float>(metrics.ascent - metrics.capHeight) +
                                   breaks * static_cast<float>(metrics.lineSkip) + static_cast<float>(metrics.ascent)) * 0.5f
                                : static_cast<float>(height) * 0.5f;
    y = pixels.y + pixels.height * 0.5f - inkMiddle;
  }
  const bool shortened = lines.find("\u2026") != std::string::npos && text.find("\u2026") == std::string_view::npos;
  return PlacedText{texture, pixelSize, {std::round(x), std::round(y), static_cast<float>(width), static_cast<float>(height)},
                    shortened};
}

void SdlUiPainter::DrawText(std::string_view text, const UiTextStyle& style, const Rect& box, Alignment alignment,
                            bool wrap) {
  if (style.colour.a <= 0.0f) return;
  const std::optional<PlacedText> placed = PlaceText(text, style, box, alignment, wrap);
  if (!placed) return;
  Tint(placed->texture, style.colour);
  const SDL_FRect to{placed->to.x, placed->to.y, placed->to.width, placed->to.height};
  SDL_RenderCopyF(display_.Renderer(), placed->texture, nullptr, &to);
}

TextFit SdlUiPainter::Fit(std::string_view text, const UiTextStyle& style, const Rect& box, Alignment alignment,
                          bool wrap) {
  const std::optional<PlacedText> placed = PlaceText(text, style, box, alignment, wrap);
  if (!placed) return {};
  const float scale = display_.Scale();
  const PixelRect& to = placed->to;
  // Output pixels, y down, back to screen points, y up.
  const Rect drawn{to.x / scale, display_.LogicalSize().y - (to.y + to.height) / scale, to.width / scale,
                   to.height / scale};
  return {drawn, static_cast<float>(placed->pixelSize) / scale, placed->shortened};
}

}  // namespace Runtime::Ui

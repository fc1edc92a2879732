#include "runtime/canvas/sdl/sdl_ui_painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <vector>

namespace Runtime::Ui {
namespace {

Uint8 Channel(float value) { return static_cast<Uint8>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f); }

void Tint(SDL_Texture* texture, Colour colour) {
  SDL_SetTextureColorMod(texture, Channel(colour.r), Channel(colour.g), Channel(colour.b));
  SDL_SetTextureAlphaMod(texture, Channel(colour.a));
}

// The alignments run left to right, then top to bottom: TopLeft, Top, TopRight, Left, ...
int ColumnOf(Alignment alignment) { return static_cast<int>(alignment) % 3; }
// Value 5, for example, gives column 2 and row 1: the right-hand end of the middle row.
int RowOf(Alignment alignment) { return static_cast<int>(alignment) / 3; }

// Along one axis of a mask drawn from `low` to `high`: the edge profile's first `corner` alphas a
// pixel each, its middle one over what lies between the corners (when `withMiddle`), its last ones
// a pixel each, neighbouring pixels of one alpha in one span. Where the corners overlap (a shape
// smaller than them) the spans overlap too, in the same order as the mask's pieces.
template <typename Fill>
void ForEachSpan(const std::vector<std::uint8_t>& edge, int corner, float low, float high, bool withMiddle, Fill fill) {
  struct Span {
    float start, end;
    int alpha;
  };
  std::optional<Span> pending;
  auto add = [&](float start, float end, int alpha) {
    if (end <= start) return;
    if (pending && pending->end == start && pending->alpha == alpha) {
      pending->end = end;
      return;
    }
    if (pending) fill(pending->start, pending->end, pending->alpha);
    pending = Span{start, end, alpha};
  };
  for (int i = 0; i < corner; ++i) add(low + i, low + i + 1, edge[i]);
  if (withMiddle) add(low + corner, high - corner, edge[corner]);
  for (int i = 0; i < corner; ++i) add(high - corner + i, high - corner + i + 1, edge[corner + 1 + i]);
  if (pending) fill(pending->start, pending->end, pending->alpha);
}

// What part of its resting size a zoomed text or image is rasterised at: the smallest halving that
// is still as large as drawn, so a texture is scaled down by half at most (a smooth scaling of a
// texture cut more finely would lose whole glyph strokes), and at most its resting size.
float RasterScale(float zoom) {
  float raster = 1.0f;
  while (raster * 0.5f >= zoom) raster *= 0.5f;
  return raster;
}

// Characters, not bytes, of the longest run without a space or a line break.
int LongestWord(std::string_view text) {
  int longest = 0;
  int run = 0;
  for (const char c : text) {
    if (c == ' ' || c == '\n') {
      run = 0;
    } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
      longest = std::max(longest, ++run);
    }
  }
  return longest;
}

}  // namespace

SdlUiPainter::PixelRect SdlUiPainter::ToPixels(const Rect& rect) const {
  const float scale = display_.Scale();
  const float screenHeight = display_.LogicalSize().y;
  return {rect.x * scale, (screenHeight - rect.y - rect.height) * scale, rect.width * scale, rect.height * scale};
}

bool SdlUiPainter::OffOutput(const PixelRect& pixels, Vec2 reach) const {
  const Vec2 output = display_.LogicalSize() * display_.Scale();
  return pixels.x + pixels.width + reach.x <= 0.0f || pixels.y + pixels.height + reach.y <= 0.0f ||
         pixels.x - reach.x >= output.x || pixels.y - reach.y >= output.y;
}

// The software renderer's blend of a mask texel stretched with colour and alpha modulation is, to
// the bit, a fill of the colour at the texel's alpha times the colour's over 255, and an opaque fill
// is a plain copy: several times cheaper than either blend.
void SdlUiPainter::FillSpan(const SDL_FRect& span, const SDL_Color& colour, int alpha) {
  const int covering = alpha * colour.a / 255;
  if (span.w <= 0.0f || span.h <= 0.0f || covering == 0) return;
  SDL_Renderer* renderer = display_.Renderer();
  if (covering < 255) {
    // Spans lie on whole pixels.
    const SDL_Rect pixels{static_cast<int>(span.x), static_cast<int>(span.y), static_cast<int>(span.w),
                          static_cast<int>(span.h)};
    if (translucent_.Fill(pixels, colour.r, colour.g, colour.b, static_cast<Uint8>(covering))) return;
    SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, static_cast<Uint8>(covering));
    SDL_RenderFillRectF(renderer, &span);
    return;
  }
  SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, static_cast<Uint8>(covering));
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_RenderFillRectF(renderer, &span);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

void SdlUiPainter::DrawMask(const ShapeTextures::Mask& mask, PixelRect shape, Colour colour) {
  if (!mask.texture) return;
  Tint(mask.texture, colour);
  const SDL_Color fill{Channel(colour.r), Channel(colour.g), Channel(colour.b), Channel(colour.a)};
  // Whole pixels, so the pieces meet without seams.
  const int c = mask.corner;
  const auto corner = static_cast<float>(c);
  const float left = std::round(shape.x) - static_cast<float>(mask.margin);
  const float right = std::round(shape.x + shape.width) + static_cast<float>(mask.margin);
  const float top = std::round(shape.y) - static_cast<float>(mask.margin);
  const float bottom = std::round(shape.y + shape.height) + static_cast<float>(mask.margin);
  // The corners come from the mask; the straight edges and the middle, where the mask stays the
  // same along a row or a column, are filled.
  for (const int row : {0, 1}) {
    for (const int column : {0, 1}) {
      const SDL_Rect from{column * (c + 1), row * (c + 1), c, c};
      const SDL_FRect to{column ? right - corner : left, row ? bottom - corner : top, corner, corner};
      SDL_RenderCopyF(display_.Renderer(), mask.texture, &from, &to);
    }
  }
  // The band between the left and right corners, top to bottom; then the left and right edges
  // between the top and bottom corners.
  const float bandWidth = right - left - 2.0f * corner;
  if (bandWidth > 0.0f)
    ForEachSpan(mask.edge, c, top, bottom, true, [&](float start, float end, int alpha) {
      FillSpan({left + corner, start, bandWidth, end - start}, fill, alpha);
    });
  const float sideHeight = bottom - top - 2.0f * corner;
  if (sideHeight > 0.0f)
    ForEachSpan(mask.edge, c, left, right, false, [&](float start, float end, int alpha) {
      FillSpan({start, top + corner, end - start, sideHeight}, fill, alpha);
    });
}

void SdlUiPainter::FillRotated(const Rect& rect, float rotation, Colour colour) {
  const Vec2 centre = rect.Centre();
  // The corners are turned about the centre while y still points up, and only then converted, so
  // the rotation keeps its anticlockwise sense.
  const Placement turn{centre, 1.0f, rotation};
  const Vec2 half = rect.Size() * 0.5f;
  const Vec2 corners[] = {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
  const SDL_Color c{Channel(colour.r), Channel(colour.g), Channel(colour.b), Channel(colour.a)};
  SDL_Vertex vertices[4];
  for (int i = 0; i < 4; ++i) {
    const Vec2 screen = turn.Apply(corners[i]);
    // A rectangle of zero size makes ToPixels convert a single point.
    const PixelRect pixel = ToPixels({screen.x, screen.y, 0.0f, 0.0f});
    vertices[i] = SDL_Vertex{{pixel.x, pixel.y}, c, {0.0f, 0.0f}};
  }
  // Two triangles sharing the diagonal from corner 0 to corner 2.
  const int indices[] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(display_.Renderer(), nullptr, vertices, 4, indices, 6);
}

void SdlUiPainter::FillRect(const Rect& rect, float cornerRadius, float rotation, Colour colour) {
  if (rect.width <= 0.0f || rect.height <= 0.0f || colour.a <= 0.0f) return;
  if (rotation != 0.0f) return FillRotated(rect, rotation, colour);
  const PixelRect pixels = ToPixels(rect);
  const float radius = std::min({cornerRadius * display_.Scale(), pixels.width * 0.5f, pixels.height * 0.5f});
  if (radius < 0.5f) {
    const SDL_FRect whole{std::round(pixels.x), std::round(pixels.y), std::round(pixels.x + pixels.width) - std::round(pixels.x),
                          std::round(pixels.y + pixels.height) - std::round(pixels.y)};
    FillSpan(whole, {Channel(colour.r), Channel(colour.g), Channel(colour.b), Channel(colour.a)}, 255);
    return;
  }
  DrawMask(shapes_.Get(static_cast<int>(radius), 0), pixels, colour);
}

void SdlUiPainter::DrawShadow(const Rect& rect, float cornerRadius, float blur, Colour colour) {
  if (rect.width <= 0.0f || rect.height <= 0.0f || colour.a <= 0.0f) return;
  const PixelRect pixels = ToPixels(rect);
  const float radius = std::min({cornerRadius * display_.Scale(), pixels.width * 0.5f, pixels.height * 0.5f});
  // At least 1, because 0 is what FillRect passes for a shape without blur.
  const int blurPixels = std::max(1, static_cast<int>(std::lround(blur * display_.Scale())));
  DrawMask(shapes_.Get(static_cast<int>(radius), blurPixels), pixels, colour);
}

void SdlUiPainter::DrawImage(const std::string& file, const Rect& rect, float rotation, Colour tint, float zoom) {
  const PixelRect pixels = ToPixels(rect);
  const int width = static_cast<int>(std::lround(pixels.width));
  const int height = static_cast<int>(std::lround(pixels.height));
  // Turned, it reaches no further than its diagonal from its centre.
  const float reach = rotation == 0.0f ? 1.0f : std::hypot(pixels.width, pixels.height) * 0.5f;
  if (width <= 0 || height <= 0 || tint.a <= 0.0f || zoom <= 0.0f || OffOutput(pixels, {reach, reach})) return;
  // Rasterised at rest (or a halving of it), and scaled, where a zoom changes the image's pixel size.
  const float raster = RasterScale(zoom);
  const int rasterWidth = static_cast<int>(std::lround(pixels.width / zoom * raster));
  const int rasterHeight = static_cast<int>(std::lround(pixels.height / zoom * raster));
  SDL_Texture* texture = textures_.Image(file, rasterWidth, rasterHeight);
  if (!texture) return;
  Tint(texture, tint);
  CopyZoomed(texture, {std::round(pixels.x), std::round(pixels.y), static_cast<float>(width), static_cast<float>(height)},
             rotation, rasterWidth, rasterHeight);
}

void SdlUiPainter::CopyZoomed(SDL_Texture* texture, const SDL_FRect& to, float rotation, int rasterWidth, int rasterHeight) {
  // SDL turns clockwise on its downward y.
  const bool scaled = static_cast<int>(to.w) != rasterWidth || static_cast<int>(to.h) != rasterHeight;
  if (scaled) SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  SDL_RenderCopyExF(display_.Renderer(), texture, nullptr, &to, -rotation, nullptr, SDL_FLIP_NONE);
  if (scaled) SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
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
  if (text.empty() || style.zoom <= 0.0f) return std::nullopt;
  // Fitted and rendered at rest (or a halving of it), and the result scaled, where a zoom changes
  // the font's pixel size.
  const float raster = RasterScale(style.zoom);
  int pixelSize = static_cast<int>(std::lround(style.size / style.zoom * raster * display_.Scale()));
  const float zoom =
      pixelSize == static_cast<int>(std::lround(style.size * display_.Scale())) ? 1.0f : style.zoom / raster;
  if (pixelSize <= 0) return std::nullopt;
  const PixelRect pixels = ToPixels(box);
  const float rasterBoxWidth = pixels.width / zoom;
  const std::string lines =
      fitter_.Fit(std::string(text), pixelSize, style.bold, static_cast<int>(rasterBoxWidth), wrap, style.maxLines);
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
  const float rasterBoxHeight = pixels.height / zoom;
  const auto tooLarge = [&] {
    return static_cast<float>(width) > rasterBoxWidth || static_cast<float>(height) > rasterBoxHeight;
  };
  if (!wrap && style.maxLines <= 0 && width > 0 && height > 0 && tooLarge()) {
    const float share = std::min(rasterBoxWidth / static_cast<float>(width), rasterBoxHeight / static_cast<float>(height));
    int fitting = std::max(1, static_cast<int>(static_cast<float>(pixelSize) * std::min(share, 1.0f)));
    do {
      pixelSize = fitting--;
      texture = textures_.Text(lines, pixelSize, style.bold, align);
      if (!texture) return std::nullopt;
      SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    } while (tooLarge() && fitting >= 1);
  }
  const float drawnWidth = static_cast<float>(width) * zoom;
  const float drawnHeight = static_cast<float>(height) * zoom;
  const float x = column == 0   ? pixels.x
                  : column == 2 ? pixels.x + pixels.width - drawnWidth
                                : pixels.x + (pixels.width - drawnWidth) * 0.5f;
  float y = 0.0f;
  const int row = RowOf(alignment);
  if (row == 0) {
    y = pixels.y;
  } else if (row == 2) {
    y = pixels.y + pixels.height - drawnHeight;
  } else {
    // Optically centred: the middle between the first line's cap tops and the last line's baseline,
    // not the middle of the rendered lines with their descender room.
    const TextFitter::Metrics metrics = fitter_.MetricsOf(pixelSize, style.bold);
    const auto breaks = static_cast<float>(std::count(lines.begin(), lines.end(), '\n'));
    const float inkMiddle = metrics.capHeight > 0
                                ? (static_cast<float>(metrics.ascent - metrics.capHeight) +
                                   breaks * static_cast<float>(metrics.lineSkip) + static_cast<float>(metrics.ascent)) * 0.5f
                                : static_cast<float>(height) * 0.5f;
    y = pixels.y + pixels.height * 0.5f - inkMiddle * zoom;
  }
  const bool shortened = lines.find("\u2026") != std::string::npos && text.find("\u2026") == std::string_view::npos;
  return PlacedText{texture,
                    static_cast<float>(pixelSize) * zoom,
                    {std::round(x), std::round(y), std::round(drawnWidth), std::round(drawnHeight)},
                    width,
                    height,
                    shortened};
}

void SdlUiPainter::DrawText(std::string_view text, const UiTextStyle& style, const Rect& box, Alignment alignment,
                            bool wrap) {
  if (style.colour.a <= 0.0f) return;
  // A text beside the output, with a screen parked or sliding in, is not rendered. Its lines keep
  // to the box's width (wrapped, cut or shrunk) but for a word longer than the width of a wrapped
  // one, and a glyph of the fonts is no wider than 1.5 times their size; lines may run below the box.
  const float overhang = 1.5f * style.size * display_.Scale() * (wrap ? static_cast<float>(LongestWord(text)) : 1.0f);
  if (OffOutput(ToPixels(box), {overhang, std::numeric_limits<float>::infinity()})) return;
  const std::optional<PlacedText> placed = PlaceText(text, style, box, alignment, wrap);
  if (!placed) return;
  Tint(placed->texture, style.colour);
  CopyZoomed(placed->texture, {placed->to.x, placed->to.y, placed->to.width, placed->to.height}, 0.0f,
             placed->textureWidth, placed->textureHeight);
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
  return {drawn, placed->pixelSize / scale, placed->shortened};
}

}  // namespace Runtime::Ui

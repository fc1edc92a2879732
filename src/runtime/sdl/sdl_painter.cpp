/*
 * Draws sprites, texts and triangle meshes given in world units onto the display's renderer.
 * Positions go through ToPixels and lengths through PixelsPerUnit, so both end in output pixels
 * with y pointing down. Images and texts come as textures from the cache, and Tint colours them
 * just before the copy. Plain rectangles and triangles carry their colour themselves and go
 * through OpaqueWhenItCan.
 */
#include "runtime/sdl/sdl_painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "runtime/sdl/colour_channel.h"

namespace Runtime {
namespace {

SDL_Color ToSdl(Colour colour) { return {Channel(colour.r), Channel(colour.g), Channel(colour.b), Channel(colour.a)}; }

// The modulation stays on the texture, and the cache hands the same texture to several draws, so
// it must be set before each copy.
void Tint(SDL_Texture* texture, Colour colour) {
  const SDL_Color c = ToSdl(colour);
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
}

// An opaque fill is a plain copy; the software renderer's blending path costs several times more.
// The renderer's draw blend mode stays "blend" between calls, as every drawing code expects it.
template <typename Draw>
void OpaqueWhenItCan(SDL_Renderer* renderer, Uint8 alpha, Draw draw) {
  if (alpha != 255) {
    draw();
    return;
  }
  // `draw` must return normally, or the mode would stay at NONE for the drawing that follows.
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  draw();
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

TextureCache::TextAlign HorizontalOf(Alignment alignment) {
  switch (alignment) {
    case Alignment::TopLeft:
    case Alignment::Left:
    case Alignment::BottomLeft:
      return TextureCache::TextAlign::Left;
    case Alignment::TopRight:
    case Alignment::Right:
    case Alignment::BottomRight:
      return TextureCache::TextAlign::Right;
    default:
      return TextureCache::TextAlign::Centre;
  }
}

// 0 top, 1 middle, 2 bottom.
int VerticalOf(Alignment alignment) {
  switch (alignment) {
    case Alignment::TopLeft:
    case Alignment::Top:
    case Alignment::TopRight:
      return 0;
    case Alignment::BottomLeft:
    case Alignment::Bottom:
    case Alignment::BottomRight:
      return 2;
    default:
      return 1;
  }
}

}  // namespace

// Screen y grows upwards and output y downwards: with a logical height of 960 and scale 2, screen
// y 900 lands on (960 - 900) × 2 = 120.
Vec2 SdlPainter::ToPixels(float x, float y) const {
  const ScreenPoint screen = camera_.WorldToScreenPoint({x, y, 0.0f});
  const float scale = display_.Scale();
  return {screen.x * scale, (display_.LogicalSize().y - screen.y) * scale};
}

void SdlPainter::DrawSprite(const Sprite& sprite, WorldPoint centre, float scale, Colour tint) {
  const float width = sprite.size.x * scale * PixelsPerUnit();
  const float height = sprite.size.y * scale * PixelsPerUnit();
  if (width <= 0.0f || height <= 0.0f) return;
  const Vec2 middle = ToPixels(centre.x, centre.y);
  // Edges on whole pixels: neighbouring squares then meet without a seam or an overlap.
  const float left = std::round(middle.x - width * 0.5f);
  const float top = std::round(middle.y - height * 0.5f);
  // The size comes from the two rounded edges, not from a rounded width: squares 10.5 wide centred
  // on 5.25 and 15.75 span 0 to 11 and 11 to 21, so they share the edge at 11.
  const SDL_FRect rect{left, top, std::round(middle.x + width * 0.5f) - left, std::round(middle.y + height * 0.5f) - top};
  SDL_Renderer* renderer = display_.Renderer();
  // Without a file the sprite is a flat rectangle of the tint colour and needs no texture.
  if (sprite.file.empty()) {
    const SDL_Color c = ToSdl(tint);
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
    OpaqueWhenItCan(renderer, c.a, [&] { SDL_RenderFillRectF(renderer, &rect); });
    return;
  }
  // Off the output (a board sliding in with its screen), an image is not rasterised for nothing.
  const float outputWidth = display_.LogicalSize().x * display_.Scale();
  const float outputHeight = display_.LogicalSize().y * display_.Scale();
  if (rect.x + rect.w <= 0.0f || rect.y + rect.h <= 0.0f || rect.x >= outputWidth || rect.y >= outputHeight) return;
  SDL_Texture* texture =
      textures_.Image(sprite.file, static_cast<int>(rect.w), static_cast<int>(rect.h));
  if (!texture) return;
  Tint(texture, tint);
  SDL_RenderCopyF(renderer, texture, nullptr, &rect);
}

void SdlPainter::DrawText(std::string_view text, const TextStyle& style, WorldPoint boxCentre, Vec2 boxSize,
                          Alignment alignment, float inset) {
  // A size that rounds to 0 draws nothing, as the cache returns null for it.
  const int pixelSize = static_cast<int>(std::lround(style.size * PixelsPerUnit()));
  SDL_Texture* texture = textures_.Text(std::string(text), pixelSize, style.bold, HorizontalOf(alignment));
  if (!texture) return;
  int width = 0;
  int height = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
  const float ppu = PixelsPerUnit();
  const Vec2 middle = ToPixels(boxCentre.x, boxCentre.y);
  // The inset shrinks the box on each side: 4 units wide at 100 pixels a unit, centred on 500 with
  // inset 0.2, gives left 320 and right 680.
  const float left = middle.x - boxSize.x * ppu * 0.5f + inset * ppu;
  const float right = middle.x + boxSize.x * ppu * 0.5f - inset * ppu;
  const float top = middle.y - boxSize.y * ppu * 0.5f + inset * ppu;
  const float bottom = middle.y + boxSize.y * ppu * 0.5f - inset * ppu;
  const auto horizontal = HorizontalOf(alignment);
  // Nothing is clipped or shrunk: a text too wide for the box runs over the right edge when
  // left-aligned, and over both equally when centred.
  const float x = horizontal == TextureCache::TextAlign::Left    ? left
                  : horizontal == TextureCache::TextAlign::Right ? right - width
                                                                 : (left + right - width) * 0.5f;
  const int vertical = VerticalOf(alignment);
  const float y = vertical == 0 ? top : vertical == 2 ? bottom - height : (top + bottom - height) * 0.5f;
  // Whole pixels keep the glyphs as sharp as they were rendered.
  const SDL_FRect rect{std::round(x), std::round(y), static_cast<float>(width), static_cast<float>(height)};
  // The cache renders glyphs in white, so one texture serves every colour.
  Tint(texture, style.colour);
  SDL_RenderCopyF(display_.Renderer(), texture, nullptr, &rect);
}

void SdlPainter::DrawTriangles(std::span<const Vec2> vertices, std::span<const int> indices, Colour colour,
                               std::span<const float> coverage) {
  if (vertices.empty() || indices.empty()) return;
  // Coverage counts only with one value per vertex; a span of another length is ignored.
  const bool covered = coverage.size() == vertices.size();
  std::vector<SDL_Vertex> points;
  points.reserve(vertices.size());
  const SDL_Color c = ToSdl(colour);
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const Vec2 pixel = ToPixels(vertices[i].x, vertices[i].y);
    SDL_Color shade = c;
    // Coverage scales the alpha at each vertex, and SDL interpolates between them: 0.8 × 0.5 gives
    // 0.4, or 102 of 255.
    if (covered) shade.a = Channel(colour.a * coverage[i]);
    points.push_back(SDL_Vertex{{pixel.x, pixel.y}, shade, {0.0f, 0.0f}});
  }
  // A coverage ramp needs blending even where the colour itself is opaque.
  OpaqueWhenItCan(display_.Renderer(), covered ? Uint8{0} : c.a, [&] {
    SDL_RenderGeometry(display_.Renderer(), nullptr, points.data(), static_cast<int>(points.size()), indices.data(),
                       static_cast<int>(indices.size()));
  });
}

}  // namespace Runtime

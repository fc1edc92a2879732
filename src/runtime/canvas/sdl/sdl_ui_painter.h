#pragma once
#include <optional>

#include "runtime/canvas/layout_audit.h"
#include "runtime/canvas/sdl/shape_textures.h"
#include "runtime/canvas/sdl/text_fitter.h"
#include "runtime/canvas/sdl/translucent_fills.h"
#include "runtime/canvas/ui_painter.h"
#include "runtime/sdl/display.h"
#include "runtime/sdl/texture_cache.h"

struct SDL_Color;
struct SDL_FRect;
struct SDL_Texture;

namespace Runtime::Ui {

// The canvas painter of a real frame: screen points onto the display's output pixels, shapes from
// anti-aliased corner masks, icons and texts rasterised at their physical size by the texture cache.
class SdlUiPainter final : public UiPainter, public TextMeasure {
 public:
  SdlUiPainter(Display& display, TextureCache& textures)
      : display_(display),
        textures_(textures),
        shapes_(display.Renderer()),
        fitter_(textures.Fonts()),
        translucent_(display.Renderer()) {}

  void FillRect(const Rect& rect, float cornerRadius, float rotation, Colour colour) override;
  void DrawShadow(const Rect& rect, float cornerRadius, float blur, Colour colour) override;
  void DrawImage(const std::string& file, const Rect& rect, float rotation, Colour tint, float zoom) override;
  void DrawText(std::string_view text, const UiTextStyle& style, const Rect& box, Alignment alignment,
                bool wrap) override;
  void SetClip(const std::optional<Rect>& clip) override;
  // Where DrawText would put the text, for the layout audit.
  TextFit Fit(std::string_view text, const UiTextStyle& style, const Rect& box, Alignment alignment, bool wrap) override;

  // Output pixels, y down, of a screen rectangle.
  struct PixelRect {
    float x, y, width, height;
  };

 private:
  PixelRect ToPixels(const Rect& rect) const;
  // Nothing of the rectangle, grown by `reach` pixels on either side, falls on the output.
  bool OffOutput(const PixelRect& pixels, Vec2 reach) const;
  // A text fitted to its box: its texture, the size it appears at (rendered at rest and scaled by
  // a zoom), where it goes (output pixels) and the texture's own size.
  struct PlacedText {
    SDL_Texture* texture;
    float pixelSize;
    PixelRect to;
    int textureWidth;
    int textureHeight;
    bool shortened;
  };
  std::optional<PlacedText> PlaceText(std::string_view text, const UiTextStyle& style, const Rect& box,
                                      Alignment alignment, bool wrap);
  void DrawMask(const ShapeTextures::Mask& mask, PixelRect shape, Colour colour);
  // Part of a mask's shape where the mask's alpha is `alpha` throughout.
  void FillSpan(const SDL_FRect& span, const SDL_Color& colour, int alpha);
  void FillRotated(const Rect& rect, float rotation, Colour colour);
  // Copies a texture rasterised for a zoom to its drawn size, scaled smoothly where they differ.
  void CopyZoomed(SDL_Texture* texture, const SDL_FRect& to, float rotation, int rasterWidth, int rasterHeight);

  Display& display_;
  TextureCache& textures_;
  ShapeTextures shapes_;
  TextFitter fitter_;
  TranslucentFills translucent_;
};

}  // namespace Runtime::Ui

/*
 * Draws a rectangle in screen points: its shadow first, so that it lies beneath, then a plain fill
 * or a picture.
 */
#include "runtime/canvas/image.h"

#include "runtime/canvas/drawn_rect.h"
#include "runtime/canvas/ui_painter.h"

namespace Runtime::Ui {

void Image::Draw(UiPainter& painter, float opacity) const {
  const DrawnRect drawn = DrawnRectOf(Rect());
  if (drawn.rect.width <= 0.0f || drawn.rect.height <= 0.0f) return;
  const Chess::Game::Colour tint = DrawnColour(opacity);
  if (shadow) {
    const Vec2 offset = shadow->offset * drawn.scale;
    // The shadow fades with the tint but keeps its own colour: alpha 0.45 under a tint alpha of
    // 0.5 is drawn at 0.225.
    const Chess::Game::Colour shade{shadow->colour.r, shadow->colour.g, shadow->colour.b, shadow->colour.a * tint.a};
    painter.DrawShadow({drawn.rect.x + offset.x, drawn.rect.y + offset.y, drawn.rect.width, drawn.rect.height},
                       cornerRadius * drawn.scale, shadow->blur * drawn.scale, shade);
  }
  if (sprite.empty())
    painter.FillRect(drawn.rect, cornerRadius * drawn.scale, drawn.rotation, tint);
  else
    painter.DrawImage(sprite, drawn.rect, drawn.rotation, tint, drawn.zoom);
}

}  // namespace Runtime::Ui

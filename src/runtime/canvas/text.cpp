/*
 * Hands the label to the painter with its size multiplied by the drawn scale; an empty text or a
 * scale not above zero draws nothing.
 */
#include "runtime/canvas/text.h"

#include "runtime/canvas/drawn_rect.h"
#include "runtime/canvas/ui_painter.h"

namespace Runtime::Ui {

void Text::Draw(UiPainter& painter, float opacity) const {
  if (text.empty()) return;
  const DrawnRect drawn = DrawnRectOf(Rect());
  if (drawn.scale <= 0.0f) return;
  painter.DrawText(text, {size * drawn.scale, bold, DrawnColour(opacity), maxLines, drawn.zoom}, drawn.rect, alignment,
                   wrap);
}

}  // namespace Runtime::Ui

#pragma once
#include <string>

#include "runtime/canvas/graphic.h"
#include "runtime/painter.h"

namespace Runtime::Ui {

// A label in its rectangle: `\n` breaks lines, and with `wrap` long lines break at spaces to fit the
// width; with `maxLines` a longer text ends its last line with "…" (a line that may not wrap and
// has no such limit is drawn smaller until it fits). Size in canvas units (the font's pixel height
// on the reference canvas); rendered at the physical pixel size. Not a hit target unless asked, so
// a label never shadows its button.
class Text final : public Copyable<Text, Graphic> {
 public:
  Text() { hitTarget = false; }

  std::string text;
  float size = 22.0f;
  bool bold = false;
  Alignment alignment = Alignment::Centre;
  bool wrap = true;
  // 0: no limit.
  int maxLines = 0;

  void Draw(UiPainter& painter, float opacity) const override;
};

}  // namespace Runtime::Ui

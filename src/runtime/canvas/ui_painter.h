#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "runtime/canvas/ui_geometry.h"
#include "runtime/painter.h"

namespace Runtime::Ui {

struct UiTextStyle {
  // Height of the font in screen points.
  float size = 22.0f;
  bool bold = false;
  Colour colour = Colour::White();
  // Above 0: the text keeps to this many lines, and where it needs more (or a line is too wide for
  // the box) the last one it keeps ends with "…". 0: as many lines as it takes.
  int maxLines = 0;
  // How much larger than at rest the text is drawn (below 1 while a pop-up grows in): its lines are
  // fitted and rendered at rest and drawn scaled, not rendered anew at every size a zoom passes.
  float zoom = 1.0f;
  friend bool operator==(const UiTextStyle&, const UiTextStyle&) = default;
};

// Draws the canvas after the world, in screen points (bottom-left origin, y up, logical pixels);
// colours arrive with the canvas groups' opacity already multiplied into their alpha. Rotations are
// in degrees anticlockwise about the rectangle's centre. The SDL painter rasterises shapes, icons
// and texts at the physical pixel size; a test painter records the calls.
class UiPainter {
 public:
  virtual ~UiPainter() = default;
  // A plain rectangle with rounded corners (radius 0: square ones).
  virtual void FillRect(const Rect& rect, float cornerRadius, float rotation, Colour colour) = 0;
  // A soft shadow of a rounded rectangle, fading out over `blur` points beyond its edges.
  virtual void DrawShadow(const Rect& rect, float cornerRadius, float blur, Colour colour) = 0;
  // An image file of the assets folder stretched over the rectangle, tinted; `zoom` as a text's.
  virtual void DrawImage(const std::string& file, const Rect& rect, float rotation, Colour tint, float zoom) = 0;
  // A text in a box; `\n` breaks lines, and with `wrap` lines also break at spaces to fit the width.
  virtual void DrawText(std::string_view text, const UiTextStyle& style, const Rect& box, Alignment alignment,
                        bool wrap) = 0;
  // Later calls draw only inside this screen rectangle; none draws everywhere again.
  virtual void SetClip(const std::optional<Rect>& clip) = 0;
};

}  // namespace Runtime::Ui

#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/canvas/ui_geometry.h"
#include "runtime/canvas/ui_painter.h"

namespace Runtime {
class Scene;
}

namespace Runtime::Ui {

// How a text comes out when it is drawn in its box: where its lines go, at what size, and whether
// the end was cut off with "…". Screen points.
struct TextFit {
  Rect drawn;
  float size = 0.0f;
  bool shortened = false;
};

// The painter's own fitting, so the audit sees texts exactly as they are drawn.
class TextMeasure {
 public:
  virtual ~TextMeasure() = default;
  virtual TextFit Fit(std::string_view text, const UiTextStyle& style, const Rect& box, Alignment alignment,
                      bool wrap) = 0;
};

// Something drawn in the world under every canvas (the board), by its rectangle on the screen.
struct WorldWidget {
  std::string name;
  Rect rect;
};

struct LayoutRules {
  // The type scale's smallest size, in canvas units: no text is drawn smaller.
  float smallestText = 16.0f;
  // Screen points two widgets may share, or a widget may stick out, before it counts.
  float tolerance = 1.0f;
};

// What is wrong with the layout of the canvases as they would be drawn now, one line per fault,
// naming the objects by their paths from the canvas ("Canvas/GameScreen/Title"). None when it is
// sound. A widget is a graphic that shows: a fill or image with some opacity, a text with letters;
// a text's rectangle is where its lines are drawn, not its box. What is seen is judged:
// - Layers. A fill over the whole screen (a screen's background, the dim behind a pop-up, a fade's
//   cover) starts a new layer; what lies in different layers may overlap (a panel over a dim, a
//   screen over the board). The world's widgets lie in the first layer, under the canvases.
// - Overlap. No two widgets of a layer overlap, unless one is the other's ancestor (a button's
//   label and icon on its face, a badge on its button) or both are parts of one Composite (drawn as
//   one picture). A widget wholly under an opaque plain fill drawn later is hidden, not overlapped.
// - Clipping. Every widget lies inside the safe rectangle (all of it but a layer's full-screen fill)
//   and is not cut by a mask above it.
// - Text. No text is drawn smaller than the smallest size, shortened with "…", or out of its box.
std::vector<std::string> AuditLayout(const Scene& scene, TextMeasure& measure, const LayoutRules& rules,
                                     std::span<const WorldWidget> world = {});

}  // namespace Runtime::Ui

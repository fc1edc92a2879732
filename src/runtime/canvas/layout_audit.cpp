/*
 * Checks a scene's layout as it is drawn and returns the problems as lines of text. The world's
 * widgets are listed first, then a Collector walks each canvas in drawing order, appending widgets
 * to the same list and judging texts as it meets them. Once the list is complete, hidden widgets
 * are dropped and the rest are tested against the safe area, their mask and the other widgets of
 * their layer.
 */
#include "runtime/canvas/layout_audit.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>

#include "runtime/canvas/canvas.h"
#include "runtime/canvas/composite.h"
#include "runtime/canvas/drawn_rect.h"
#include "runtime/canvas/drawn_tree.h"
#include "runtime/canvas/image.h"
#include "runtime/canvas/text.h"
#include "runtime/scene.h"

namespace Runtime::Ui {
namespace {

struct Widget {
  std::string path;
  // The object that stands for it: its graphic's, or that of the Composite it is part of. Null for
  // the world's widgets.
  const SceneObject* object = nullptr;
  Rect rect;
  std::optional<Rect> clip;
  // The number of backdrops met before it; overlaps are looked for within one layer only.
  int layer = 0;
  // Its index in the list: a higher order is drawn later, on top.
  int order = 0;
  // A plain fill at full opacity: what lies wholly under it is hidden.
  bool opaque = false;
};

float Right(const Rect& r) { return r.x + r.width; }
float Top(const Rect& r) { return r.y + r.height; }

// Each edge may stick out by `tolerance`: with 1, an inner left edge at 9.5 still passes against
// an outer one at 10.
bool Inside(const Rect& inner, const Rect& outer, float tolerance) {
  return inner.x >= outer.x - tolerance && inner.y >= outer.y - tolerance && Right(inner) <= Right(outer) + tolerance &&
         Top(inner) <= Top(outer) + tolerance;
}

Rect Union(const Rect& a, const Rect& b) {
  const float left = std::min(a.x, b.x);
  const float bottom = std::min(a.y, b.y);
  return {left, bottom, std::max(Right(a), Right(b)) - left, std::max(Top(a), Top(b)) - bottom};
}

// The width and height two rectangles share (0 when apart).
Vec2 Shared(const Rect& a, const Rect& b) {
  // Along x, 0..10 and 8..20 share 10 - 8 = 2; for rectangles apart the difference is negative and
  // is raised to 0.
  return {std::max(std::min(Right(a), Right(b)) - std::max(a.x, b.x), 0.0f),
          std::max(std::min(Top(a), Top(b)) - std::max(a.y, b.y), 0.0f)};
}

// An object counts as its own ancestor. Null, which world widgets have, is related to nothing.
bool IsAncestor(const SceneObject* above, const SceneObject* below) {
  if (!above || !below) return false;
  for (const SceneObject* node = below; node; node = node->Parent())
    if (node == above) return true;
  return false;
}

std::string PathOf(const SceneObject& object) {
  std::string path = object.Name();
  for (const SceneObject* node = object.Parent(); node; node = node->Parent()) path = node->Name() + "/" + path;
  return path;
}

// Climbs to the root instead of stopping at the first find, so of nested composites the outermost
// wins and their parts become one widget.
const SceneObject* CompositeAbove(const SceneObject& object) {
  const SceneObject* found = nullptr;
  for (const SceneObject* node = &object; node; node = node->Parent())
    if (node->GetComponent<Composite>()) found = node;
  return found;
}

std::string Number(float value) {
  std::ostringstream text;
  text.precision(1);
  text << std::fixed << value;
  return text.str();
}

std::string Size(Vec2 size) { return Number(size.x) + "x" + Number(size.y); }

// Gathers the widgets of one canvas in drawing order, and judges its texts on the way.
class Collector {
 public:
  Collector(const Scene& scene, const Canvas& canvas, TextMeasure& measure, const LayoutRules& rules,
            std::vector<Widget>& widgets, std::vector<std::string>& problems, int& layer)
      : screen_(scene.MainCamera().ScreenSize()),
        scale_(canvas.ScaleFactor()),
        measure_(measure),
        rules_(rules),
        widgets_(widgets),
        problems_(problems),
        layer_(layer) {}

  // WalkDrawn requires this method, but it also passes the clip with each graphic, so nothing
  // needs keeping here.
  void Clip(const std::optional<Rect>&) {}

  // Makes a graphic a new widget, a part of the last one, or nothing. Graphics other than Image
  // and Text are ignored.
  void Graphic(const Ui::Graphic& graphic, float opacity, const std::optional<Rect>& clip) {
    const DrawnRect drawn = DrawnRectOf(graphic.Rect());
    if (drawn.scale <= 0.0f || drawn.rect.width <= 0.0f || drawn.rect.height <= 0.0f) return;
    Rect rect = drawn.rect;
    bool opaque = false;
    if (const auto* image = dynamic_cast<const Image*>(&graphic)) {
      if (image->colour.a * opacity <= 0.0f) return;
      if (image->sprite.empty() && IsWholeScreen(rect)) {
        // A backdrop: everything drawn after it lies over it, in a layer of its own.
        ++layer_;
        return;
      }
      // A turned fill does not cover the unrotated rectangle kept here, so it cannot count as
      // hiding what lies in it.
      opaque = image->sprite.empty() && image->colour.a * opacity >= 1.0f && drawn.rotation == 0.0f;
    } else if (const auto* text = dynamic_cast<const Text*>(&graphic)) {
      if (text->text.empty() || text->colour.a * opacity <= 0.0f) return;
      const TextFit fit = measure_.Fit(text->text, {text->size * drawn.scale, text->bold, text->colour, text->maxLines},
                                       rect, text->alignment, text->wrap);
      // Judged before the mask test below, so a text scrolled out of its mask is still reported.
      JudgeText(graphic.Object(), fit, rect);
      // From here on the text counts as the area it fills, not its box, so a short label in a wide
      // box does not overlap its neighbours.
      rect = fit.drawn;
    } else {
      return;
    }
    // Masked away entirely, it does not show (a page beside the one in view).
    if (clip && (Shared(rect, *clip).x <= 0.0f || Shared(rect, *clip).y <= 0.0f)) return;
    const SceneObject* composite = CompositeAbove(graphic.Object());
    // Looking at the last widget is enough: the walk is depth first, so a composite's parts arrive
    // one after another.
    if (composite && !widgets_.empty() && widgets_.back().object == composite) {
      // One picture: it still hides what lies under it while its first part, an opaque fill,
      // holds all the others (a ring's outer fill).
      Widget& whole = widgets_.back();
      whole.opaque = whole.opaque && Inside(rect, whole.rect, rules_.tolerance);
      whole.rect = Union(whole.rect, rect);
      return;
    }
    const SceneObject& standsFor = composite ? *composite : graphic.Object();
    widgets_.push_back({PathOf(standsFor), &standsFor, rect, clip, layer_, static_cast<int>(widgets_.size()), opaque});
  }

 private:
  bool IsWholeScreen(const Rect& rect) const {
    const float t = rules_.tolerance;
    return rect.x <= t && rect.y <= t && Right(rect) >= screen_.x - t && Top(rect) >= screen_.y - t;
  }

  void JudgeText(const SceneObject& object, const TextFit& fit, const Rect& box) {
    const std::string path = PathOf(object);
    // Back from screen points to canvas units: 30 at a canvas scale of 2 is 15. The objects' own
    // scales are not divided out, so a text on a shrunken object counts as smaller.
    const float size = fit.size / scale_;
    // Sizes are whole pixels on the output: half a point of rounding is not a smaller type.
    if (size < rules_.smallestText - 0.5f)
      problems_.push_back(path + ": text drawn at " + Number(size) + ", under the smallest size " +
                          Number(rules_.smallestText));
    if (fit.shortened) problems_.push_back(path + ": text shortened with \u2026");
    if (!Inside(fit.drawn, box, rules_.tolerance))
      problems_.push_back(path + ": text of " + Size(fit.drawn.Size()) + " runs out of its box of " + Size(box.Size()));
  }

  Vec2 screen_;
  float scale_;
  TextMeasure& measure_;
  const LayoutRules& rules_;
  std::vector<Widget>& widgets_;
  std::vector<std::string>& problems_;
  // Owned by AuditLayout and carried from canvas to canvas, so a backdrop also separates its
  // canvas from those drawn earlier.
  int& layer_;
};

// One later fill has to hold the whole widget; several that cover it only together do not hide it.
bool Hidden(const Widget& widget, const std::vector<Widget>& widgets, float tolerance) {
  return std::any_of(widgets.begin(), widgets.end(), [&](const Widget& over) {
    return over.order > widget.order && over.opaque && Inside(widget.rect, over.rect, tolerance);
  });
}

}  // namespace

std::vector<std::string> AuditLayout(const Scene& scene, TextMeasure& measure, const LayoutRules& rules,
                                     std::span<const WorldWidget> world) {
  std::vector<std::string> problems;
  std::vector<Widget> widgets;
  // World widgets get the lowest orders and layer 0, so canvas fills can hide them, and they are
  // tested for overlap with canvas widgets met before the first backdrop.
  for (const WorldWidget& widget : world)
    widgets.push_back({widget.name, nullptr, widget.rect, std::nullopt, 0, static_cast<int>(widgets.size()), false});
  int layer = 0;
  for (const Canvas* canvas : CanvasesInDrawingOrder(scene)) {
    Collector collector(scene, *canvas, measure, rules, widgets, problems, layer);
    WalkDrawn(canvas->Object(), 1.0f, std::nullopt, collector);
  }

  const Camera& camera = scene.MainCamera();
  const SafeArea& inset = camera.Safe();
  const Vec2 screen = camera.ScreenSize();
  // A 400x800 screen with insets of 10 left and right, 20 below and 50 above leaves {10, 20, 380,
  // 730}.
  const Rect safe{inset.left, inset.bottom, screen.x - inset.left - inset.right, screen.y - inset.bottom - inset.top};
  const float t = rules.tolerance;
  // Points into `widgets`, which must not grow from here on.
  std::vector<const Widget*> seen;
  for (const Widget& widget : widgets)
    if (!Hidden(widget, widgets, t)) seen.push_back(&widget);

  for (const Widget* widget : seen) {
    // A widget gets one of these two problems at most: the mask is looked at only when the safe
    // area holds it.
    if (!Inside(widget->rect, safe, t))
      problems.push_back(widget->path + ": " + Size(widget->rect.Size()) + " at " + Number(widget->rect.x) + "," +
                         Number(widget->rect.y) + " is not inside the safe area");
    else if (widget->clip && !Inside(widget->rect, *widget->clip, t))
      problems.push_back(widget->path + ": cut by the mask above it");
  }
  for (std::size_t i = 0; i < seen.size(); ++i) {
    for (std::size_t j = i + 1; j < seen.size(); ++j) {
      const Widget& a = *seen[i];
      const Widget& b = *seen[j];
      // Graphics of one object, and a label on the button above it in the tree, may overlap. World
      // widgets share the null object, so they are not compared with one another.
      if (a.layer != b.layer || a.object == b.object || IsAncestor(a.object, b.object) || IsAncestor(b.object, a.object))
        continue;
      const Vec2 shared = Shared(a.rect, b.rect);
      // Both directions must exceed the tolerance: neighbours that only touch along an edge share
      // 0 in one of them.
      if (shared.x > t && shared.y > t) problems.push_back(a.path + " and " + b.path + " overlap by " + Size(shared));
    }
  }
  return problems;
}

}  // namespace Runtime::Ui

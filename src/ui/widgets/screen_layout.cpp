/*
 * Turns rectangles and row sizes into node placements. Spread, TopsDown, At and Middle only
 * compute; PlaceRect writes a rectangle to a node. FollowShape stores a placing in a Relayout and
 * applies it at once with the shape found by walking up the parents, so an object must be under
 * its canvas first to get a real shape. Pin joins At, PlaceRect and FollowShape.
 */
#include "ui/widgets/screen_layout.h"

#include <algorithm>
#include <numeric>

namespace Kora::Widgets {

void PlaceRect(Runtime::Ui::RectTransform& node, const Rect& rect) {
  node.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
  const Runtime::Vec2 pivot = node.Pivot();
  node.SetSizeDelta(rect.Size());
  // Both anchors sit on the parent's corner, so the position is the pivot's own: x 10, width 100
  // and pivot 0.5 give 60.
  node.SetAnchoredPosition({rect.x + pivot.x * rect.width, rect.y + pivot.y * rect.height});
}

void PlaceRect(Runtime::SceneObject& node, const Rect& rect) {
  PlaceRect(*node.GetComponent<Runtime::Ui::RectTransform>(), rect);
}

std::vector<float> Spread(float length, std::span<const float> sizes, float gap, bool ends) {
  const int count = static_cast<int>(sizes.size());
  const int gaps = std::max(count - 1, 0) + (ends ? 2 : 0);
  const float used = std::accumulate(sizes.begin(), sizes.end(), 0.0f) + static_cast<float>(std::max(count - 1, 0)) * gap;
  // Length 100, sizes 20 and 20, gap 10 with ends: 30 is spare over three gaps, so the offsets are
  // 20 and 60.
  const float spare = std::max(length - used - (ends ? 2.0f * gap : 0.0f), 0.0f);
  const float share = gaps > 0 ? spare / static_cast<float>(gaps) : 0.0f;
  std::vector<float> offsets;
  float at = ends ? gap + share : 0.0f;
  for (const float size : sizes) {
    offsets.push_back(at);
    at += size + gap + share;
  }
  return offsets;
}

std::vector<float> TopsDown(float top, float bottom, std::span<const float> heights, float gap, bool ends) {
  std::vector<float> tops = Spread(top - bottom, heights, gap, ends);
  for (float& offset : tops) offset = top - offset;
  return tops;
}

const Runtime::Ui::Canvas* CanvasOf(const Runtime::SceneObject& object) {
  for (const Runtime::SceneObject* node = &object; node; node = node->Parent())
    if (const auto* canvas = node->GetComponent<Runtime::Ui::Canvas>()) return canvas;
  return nullptr;
}

CanvasShape ShapeOf(const Runtime::SceneObject& object) {
  const Runtime::Ui::Canvas* canvas = CanvasOf(object);
  return canvas ? canvas->Shape() : CanvasShape{};
}

void FollowShape(Runtime::SceneObject& object, Runtime::Ui::Relayout::Place place) {
  object.AddComponent<Runtime::Ui::Relayout>(std::move(place)).Apply(ShapeOf(object));
}

Rect At(const Rect& area, Runtime::Vec2 anchor, Runtime::Vec2 position, Runtime::Vec2 size) {
  // Anchor 1 aligns far edges: width 540, size 100 and position -16 give x 424 from the area's
  // left.
  return {area.x + anchor.x * (area.width - size.x) + position.x, area.y + anchor.y * (area.height - size.y) + position.y,
          size.x, size.y};
}

void Pin(Runtime::SceneObject& object, Runtime::Vec2 anchor, Runtime::Vec2 position, Runtime::Vec2 size) {
  // The reference to the object is kept in that object's own Relayout.
  FollowShape(object, [&object, anchor, position, size](const CanvasShape& shape) {
    PlaceRect(object, At(shape.safe, anchor, position, size));
  });
}

Rect Middle(const Rect& area, float width) {
  const float kept = std::min(width, area.width);
  return {area.x + (area.width - kept) * 0.5f, area.y, kept, area.height};
}

}  // namespace Kora::Widgets

#pragma once
#include <span>
#include <vector>

#include "runtime/canvas/canvas.h"
#include "runtime/canvas/rect_transform.h"
#include "runtime/canvas/relayout.h"
#include "runtime/scene_object.h"

// How screens lay themselves out for the canvas's shape: the lengths of a look are those of the
// 540×960 reference (or of its landscape turn, 960×540); where the canvas has more room than that
// in a direction, the room is shared evenly between the gaps, and everything stays inside the safe
// rectangle. A screen builds its objects once and places them in a Relayout, again on every change
// of shape.
namespace Kora::Widgets {

using Runtime::Ui::CanvasShape;
using Runtime::Ui::Rect;

// Puts the node exactly over `rect`, given in its parent's rectangle from the parent's bottom-left
// corner (y up). The node's pivot is kept, so it still scales and turns about the same point.
void PlaceRect(Runtime::Ui::RectTransform& node, const Rect& rect);
void PlaceRect(Runtime::SceneObject& node, const Rect& rect);

// Where rows of these sizes go along a span `length` long: each row's offset from the span's start.
// At least `gap` lies between neighbours; the room left over is shared evenly between the gaps, and
// with `ends` between the ends and the first and last rows too. A single row without ends starts
// the span. Rows that do not fit run past its end.
std::vector<float> Spread(float length, std::span<const float> sizes, float gap, bool ends);

// The rows' top edges (y up) when they are spread down from `top` to `bottom`.
std::vector<float> TopsDown(float top, float bottom, std::span<const float> heights, float gap, bool ends);

// The canvas the object is on, if any, and its shape (a default shape, no room, when it is on none).
const Runtime::Ui::Canvas* CanvasOf(const Runtime::SceneObject& object);
CanvasShape ShapeOf(const Runtime::SceneObject& object);

// Gives the object the placing as its Relayout and places it at once, for the canvas it is on.
void FollowShape(Runtime::SceneObject& object, Runtime::Ui::Relayout::Place place);

// Keeps a node of `size` with its point `anchor` (fractions of itself) `position` from the same
// point of the safe rectangle, whatever the shape: the corner buttons, a row along an edge. Its
// parent fills the canvas.
void Pin(Runtime::SceneObject& object, Runtime::Vec2 anchor, Runtime::Vec2 position, Runtime::Vec2 size);

// The point `anchor` (fractions) of a rectangle, `position` away, as the corner of a `size` node
// there: the rectangle such a node takes.
Rect At(const Rect& area, Runtime::Vec2 anchor, Runtime::Vec2 position, Runtime::Vec2 size);

// The centre `width` of a rectangle, as wide as it is or narrower.
Rect Middle(const Rect& area, float width);

}  // namespace Kora::Widgets

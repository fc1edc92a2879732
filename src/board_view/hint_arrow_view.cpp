/*
 * Turns two world points into one arrow mesh. The constructor converts shares of a square into
 * world lengths, Awake creates the mesh and hides the arrow, and Show, which needs that mesh,
 * rebuilds it on each call.
 */
#include "board_view/hint_arrow_view.h"

#include <cmath>

#include "board_view/arrow_mesh.h"
#include "board_view/square_template.h"
#include "runtime/scene.h"

namespace Chess::Game {

// Above the pieces and the annotation arrows.
constexpr float kArrowDepth = -2.0f;

HintArrowView::HintArrowView(const BoardLook& look, float squareSize)
    : colour_(look.hintColour),
      shaftWidth_(look.hintShaftWidth * squareSize),
      headLength_(look.hintHeadLength * squareSize),
      headWidth_(look.hintHeadWidth * squareSize) {}

void HintArrowView::Awake() {
  mesh_ = &GetScene().CreateObject("arrow", &Object()).AddComponent<Runtime::MeshRenderer>();
  mesh_->sortingOrder = BoardLayers::hint;
  mesh_->colour = colour_;
  Object().SetActive(false);
}

void HintArrowView::Show(WorldPoint start, WorldPoint target) {
  const float dx = target.x - start.x;
  const float dy = target.y - start.y;
  const float length = std::hypot(dx, dy);
  // Two equal points give no direction, and the divisions below need a length above zero. An arrow
  // already shown stays as it was.
  if (length <= 0.0f) return;
  shaft_ = {{start.x, start.y, kArrowDepth},
            {target.x - dx / length * headLength_, target.y - dy / length * headLength_, kArrowDepth}};
  // The mesh's vertices are world points.
  mesh_->Object().SetPosition({0.0f, 0.0f, kArrowDepth});
  ArrowMesh arrow;
  ArrowMesh::CreateArrowMesh(arrow, {start.x, start.y}, {target.x, target.y}, shaftWidth_, headLength_, headWidth_,
                             true);
  // The second argument is one pixel in world units: 0.02 at 50 pixels per unit.
  arrow.PutInto(*mesh_, 1.0f / GetScene().MainCamera().PixelsPerUnit());
  Object().SetActive(true);
}

void HintArrowView::Hide() { Object().SetActive(false); }

}  // namespace Chess::Game

/*
 * Draws a single arrow as a line for the shaft and one triangle for the head, both children of
 * this object. Awake creates the two parts and must run before Show, which places them and
 * switches the object on; Hide switches it off and keeps the parts for the next hint.
 */
#include "board_view/hint_arrow_view.h"

#include <cmath>

#include "board_view/square_template.h"
#include "runtime/scene.h"

namespace Chess::Game {

// Above the pieces and the annotation arrows.
constexpr float kArrowDepth = -2.0f;

// Shares of a square become world units here, once: a head length of 0.45 on a 0.65 square is
// 0.2925.
HintArrowView::HintArrowView(const BoardLook& look, float squareSize)
    : colour_(look.hintColour),
      shaftWidth_(look.hintShaftWidth * squareSize),
      headLength_(look.hintHeadLength * squareSize),
      headWidth_(look.hintHeadWidth * squareSize) {}

void HintArrowView::Awake() {
  Runtime::Scene& scene = GetScene();
  line_ = &scene.CreateObject("line", &Object()).AddComponent<Runtime::LineRenderer>();
  line_->sortingOrder = BoardLayers::hint;
  line_->colour = colour_;
  line_->width = shaftWidth_;
  head_ = &scene.CreateObject("arrowSprite", &Object()).AddComponent<Runtime::MeshRenderer>();
  head_->sortingOrder = BoardLayers::hint;
  head_->colour = colour_;
  head_->indices = {0, 1, 2};
  Object().SetActive(false);
}

void HintArrowView::Show(WorldPoint start, WorldPoint target) {
  const float dx = target.x - start.x;
  const float dy = target.y - start.y;
  const float length = std::hypot(dx, dy);
  // Equal points give no direction to divide by, so the arrow stays as it was, shown or hidden.
  if (length <= 0.0f) return;
  const float ux = dx / length;
  const float uy = dy / length;
  // The shaft stops under the head, so the translucent colour is not laid on twice.
  const float baseX = target.x - ux * headLength_;
  const float baseY = target.y - uy * headLength_;
  line_->start = {start.x, start.y, kArrowDepth};
  line_->end = {baseX, baseY, kArrowDepth};
  const float half = headWidth_ * 0.5f;
  head_->Object().SetPosition({0.0f, 0.0f, kArrowDepth});
  // The tip, then the base corners on either side: pointing right, u = (1, 0), they lie half a
  // head width above and below the base.
  head_->vertices = {{target.x, target.y}, {baseX - uy * half, baseY + ux * half}, {baseX + uy * half, baseY - ux * half}};
  Object().SetActive(true);
}

void HintArrowView::Hide() { Object().SetActive(false); }

}  // namespace Chess::Game

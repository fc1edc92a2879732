/*
 * Turns mouse gestures into arrow objects parented to this component's own object. Each Update
 * samples the pointer, opens or closes a stroke and passes two square centres to CreateArrow,
 * which builds an ArrowMesh and gives it to a new renderer. The pointers kept in activeArrows let
 * ClearArrows destroy them later.
 */
#include "board_view/arrow_drawer.h"

#include "board_view/arrow_mesh.h"
#include "board_view/board_ui.h"
#include "board_view/square_template.h"
#include "runtime/mesh_renderer.h"
#include "runtime/scene.h"

namespace Chess::Game {

// The look's values are copied once, so a later change of look does not reach this drawer; boardUI
// and input are references and must outlive it.
ArrowDrawer::ArrowDrawer(BoardUI& boardUI, const Runtime::Input& input)
    : arrowColA(boardUI.Look().arrowColA),
      arrowColB(boardUI.Look().arrowColB),
      lineWidth(boardUI.Look().arrowLineWidth),
      headSize(boardUI.Look().arrowHeadSize),
      boardUI(boardUI),
      input(input) {}

void ArrowDrawer::Update() {
  const WorldPoint q = GetScene().MainCamera().ScreenToWorldPoint(input.PointerPosition());
  // A press off the board also ends any stroke left open by a release off the board.
  if (input.SecondaryWentDown()) isDrawing = boardUI.TryGetSquareUnderMouse(q, startCoord);
  Coord target;
  if (isDrawing && input.SecondaryWentUp() && boardUI.TryGetSquareUnderMouse(q, target)) {
    isDrawing = false;
    const WorldPoint from = boardUI.PositionFromCoord(startCoord, 0.0f);
    const WorldPoint to = boardUI.PositionFromCoord(target, 0.0f);
    CreateArrow({from.x, from.y}, {to.x, to.y}, input.LeftShiftHeld() ? arrowColB : arrowColA);
  }
  if (input.PrimaryWentDown()) ClearArrows();
}

void ArrowDrawer::CreateArrow(Runtime::Vec2 startPos, Runtime::Vec2 endPos, Colour col) {
  Runtime::SceneObject& arrow = GetScene().CreateObject("Arrow", &Object());
  // The count is read before the push: the first arrow gets z -1.0, the second -1.1.
  arrow.SetLocalPosition({0.0f, 0.0f, -0.1f * static_cast<float>(activeArrows.size()) - 1.0f});
  auto& renderer = arrow.AddComponent<Runtime::MeshRenderer>();
  renderer.sortingOrder = BoardLayers::annotations;
  renderer.colour = col;
  ArrowMesh mesh;
  ArrowMesh::CreateArrowMesh(mesh, startPos, endPos, lineWidth, headSize, true);
  mesh.PutInto(renderer, 1.0f / GetScene().MainCamera().PixelsPerUnit());
  activeArrows.push_back(&arrow);
}

void ArrowDrawer::ClearArrows() {
  for (auto it = activeArrows.rbegin(); it != activeArrows.rend(); ++it) GetScene().Destroy(**it);
  activeArrows.clear();
}

}  // namespace Chess::Game

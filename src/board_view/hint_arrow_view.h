#pragma once
#include "board_view/board_look.h"
#include "runtime/scene_object.h"
#include "runtime/line_renderer.h"
#include "runtime/mesh_renderer.h"
#include "view/hint_arrow.h"

namespace Chess::Game {

// The hint: a translucent arrow from the start square's centre to the target's, its shaft a line
// and its head a triangle with the tip on the target's centre, drawn above the pieces.
class HintArrowView final : public Runtime::Component, public HintArrow {
 public:
  HintArrowView(const BoardLook& look, float squareSize);

  void Awake() override;
  void Show(WorldPoint start, WorldPoint target) override;
  void Hide() override;

  bool Shown() const { return Object().ActiveSelf(); }
  const Runtime::LineRenderer& Shaft() const { return *line_; }
  const Runtime::MeshRenderer& Head() const { return *head_; }

 private:
  Colour colour_;
  float shaftWidth_;
  float headLength_;
  float headWidth_;
  Runtime::LineRenderer* line_ = nullptr;
  Runtime::MeshRenderer* head_ = nullptr;
};

}  // namespace Chess::Game

#pragma once
#include "board_view/board_look.h"
#include "runtime/mesh_renderer.h"
#include "runtime/scene_object.h"
#include "view/hint_arrow.h"

namespace Chess::Game {

// The hint: a translucent arrow from the start square's centre to the target's, its head's tip on
// the target's centre, drawn above the pieces as one shape with an anti-aliased edge (a shaft and a
// head drawn apart would lay the translucent colour twice where they meet).
class HintArrowView final : public Runtime::Component, public HintArrow {
 public:
  // The shaft's centre line, from the start square's centre to the base of the head.
  struct ShaftLine {
    WorldPoint start;
    WorldPoint end;
  };

  HintArrowView(const BoardLook& look, float squareSize);

  void Awake() override;
  void Show(WorldPoint start, WorldPoint target) override;
  void Hide() override;
  // The board's colour scheme changed.
  void SetColour(Colour colour) {
    colour_ = colour;
    if (mesh_) mesh_->colour = colour;
  }

  bool Shown() const { return Object().ActiveSelf(); }
  const ShaftLine& Shaft() const { return shaft_; }
  const Runtime::MeshRenderer& Mesh() const { return *mesh_; }

 private:
  Colour colour_;
  float shaftWidth_;
  float headLength_;
  float headWidth_;
  ShaftLine shaft_;
  Runtime::MeshRenderer* mesh_ = nullptr;
};

}  // namespace Chess::Game

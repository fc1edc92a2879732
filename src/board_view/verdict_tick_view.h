#pragma once
#include "board_view/board_look.h"
#include "runtime/scene_object.h"
#include "runtime/sprite_renderer.h"
#include "view/verdict_tick.h"

namespace Chess::Game {

// The verdict on a solver's move, drawn on its target square: a round badge in the square's
// top-right corner, green with a tick for a right move, red with a cross for a wrong one. It lies
// above the pieces, so the piece under it stays readable.
class VerdictTickView final : public Runtime::Component, public VerdictTick {
 public:
  VerdictTickView(const BoardLook& look, float squareSize);

  void Awake() override;
  // position: the square's centre.
  void Show(bool isCorrect, WorldPoint position) override;
  void Hide() override;

  bool Shown() const { return Object().ActiveSelf(); }
  bool ShowsCorrect() const { return isCorrect_; }

 private:
  Colour correct_;
  Colour wrong_;
  float squareSize_;
  float fill_;
  bool isCorrect_ = false;
  Runtime::SpriteRenderer* badge_ = nullptr;
  Runtime::SpriteRenderer* symbol_ = nullptr;
};

}  // namespace Chess::Game

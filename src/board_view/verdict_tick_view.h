#pragma once
#include "board_view/board_look.h"
#include "platform/core/event.h"
#include "runtime/scene_object.h"
#include "runtime/sprite_renderer.h"
#include "view/verdict_tick.h"

namespace Chess::Game {

class BoardUI;

// The verdict on a solver's move, drawn on its target square: a round badge in the square's
// top-right corner, green with a tick for a right move, red with a cross for a wrong one. It lies
// above the pieces, so the piece under it stays readable. It belongs to the move on the board: the
// board showing anything else (the reply, the answer to "Why?", another position) takes it away.
class VerdictTickView final : public Runtime::Component, public VerdictTick {
 public:
  VerdictTickView(BoardUI& board, float squareSize);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  // position: the square's centre.
  void Show(bool isCorrect, WorldPoint position) override;
  void Hide() override;

  bool Shown() const { return Object().ActiveSelf(); }
  bool ShowsCorrect() const { return isCorrect_; }

 private:
  BoardUI& board_;
  Platform::ListenerHandle boardChanged_{};
  Colour correct_;
  Colour wrong_;
  float squareSize_;
  float fill_;
  bool isCorrect_ = false;
  Runtime::SpriteRenderer* badge_ = nullptr;
  Runtime::SpriteRenderer* symbol_ = nullptr;
};

}  // namespace Chess::Game

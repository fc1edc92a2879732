#pragma once
#include <functional>
#include <string>

#include "chess/board.h"
#include "runtime/scene.h"
#include "view/board_presenter.h"
#include "view/hint_arrow.h"
#include "view/wrong_move_why.h"

namespace Kora {

// "Why?" on the failure panel of a puzzle: the game works the wrong move's explanation out off the
// frame thread, then the board plays the defender's answer with an arrow over it and the line says
// what the wrong move allowed. The stored solution is never shown. The board view is the scene's
// and the arrow the hint arrow among its children, both found when the question is asked.
class FailureExplanation {
 public:
  using ShowLine = std::function<void(const std::string&)>;

  explicit FailureExplanation(ShowLine showLine) : showLine_(std::move(showLine)) {}

  // The game's answers, once it exists.
  void Follow(Chess::Game::WrongMoveWhy& why) { why_ = &why; }
  // Asks about the game's failed attempt; ignored while an answer is awaited or after one is shown.
  void Ask(const Runtime::Scene& scene);
  // Once per frame: a ready answer goes to the board and the line.
  void Update();
  // The attempt is over (retry, another level, the screen left): an answer still awaited is dropped.
  void Forget();

  bool Awaited() const { return why_ && why_->Pending(); }
  bool Shown() const { return shown_; }

 private:
  void Show(const Chess::Game::WrongMoveWhy::Answer& answer);

  ShowLine showLine_;
  Chess::Game::WrongMoveWhy* why_ = nullptr;
  // The position the board view slides the answer into; it keeps a reference while it slides.
  Chess::Board answered_;
  Chess::Game::BoardPresenter* board_ = nullptr;
  Chess::Game::HintArrow* arrow_ = nullptr;
  bool shown_ = false;
};

}  // namespace Kora

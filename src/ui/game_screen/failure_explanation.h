#pragma once
#include <functional>
#include <memory>
#include <string>

#include "chess/board.h"
#include "puzzle/why/wrong_move_explainer.h"
#include "runtime/scene.h"
#include "view/board_presenter.h"
#include "view/hint_arrow.h"

namespace Chess::Game {
class GameManager;
}

namespace Kora {

// "Why?" on the failure panel of a puzzle: the wrong move's explanation is worked out off the frame
// thread, then the board plays the defender's answer with an arrow over it and the line says what
// the wrong move allowed. The stored solution is never shown. The board view is the scene's and the
// arrow the hint arrow among its children, both found when the question is asked.
class FailureExplanation {
 public:
  using ShowLine = std::function<void(const std::string&)>;

  explicit FailureExplanation(ShowLine showLine) : showLine_(std::move(showLine)) {}

  // Asks about the game's failed attempt; ignored while an answer is awaited or after one is shown.
  void Ask(const Chess::Game::GameManager& game, const Runtime::Scene& scene);
  // Once per frame: a ready answer goes to the board and the line.
  void Update();
  // The attempt is over (retry, another level, the screen left): an answer still awaited is dropped.
  void Forget();

  bool Awaited() const { return explainer_ && explainer_->Pending(); }
  bool Shown() const { return shown_; }

 private:
  void Show(const Chess::Game::WrongMoveExplanation& explanation);

  ShowLine showLine_;
  std::unique_ptr<Chess::Game::WrongMoveExplainer> explainer_;
  Chess::Game::WrongMoveQuestion question_;
  // The position the board view slides the answer into; it keeps a reference while it slides.
  Chess::Board answered_;
  Chess::Game::BoardPresenter* board_ = nullptr;
  Chess::Game::HintArrow* arrow_ = nullptr;
  bool shown_ = false;
};

}  // namespace Kora

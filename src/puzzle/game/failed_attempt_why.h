#pragma once
#include <memory>
#include <optional>

#include "puzzle/game/game_manager.h"
#include "puzzle/why/wrong_move_explainer.h"
#include "view/wrong_move_why.h"

namespace Chess::Game {

// "Why?" of the controller's failed attempt: the question its moves hold, explained on a worker
// thread within the time the computer may think about a move of its own.
class FailedAttemptWhy final : public WrongMoveWhy {
 public:
  explicit FailedAttemptWhy(const GameManager& game) : game_(game) {}

  bool Ask() override;
  bool Pending() const override { return explainer_ && explainer_->Pending(); }
  std::optional<Answer> TakeAnswer() override;
  void Drop() override { explainer_.reset(); }

 private:
  const GameManager& game_;
  WrongMoveQuestion question_;
  std::unique_ptr<WrongMoveExplainer> explainer_;
};

}  // namespace Chess::Game

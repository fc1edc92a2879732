#pragma once
#include <functional>

#include "runtime/component.h"
#include "runtime/input.h"
#include "view/developer_keys.h"

namespace Chess::Game {
class GameManager;
}

namespace Zelvar {

// The desktop's keys for the game's buttons: H hint, R retry, P replay, V the solution, S skip, N next level,
// U undo, B bookmark, 1-4 the promotion piece while the choice is open, Left and Right a step
// through the move list; E is the developer's export.
class DesktopKeys final : public Runtime::Component, public Chess::Game::DeveloperKeys {
 public:
  explicit DesktopKeys(const Runtime::Input& input) : input_(input) {}
  // The controller the keys press the buttons of, whether the keys apply now (the game screen is
  // up and nothing else takes the keyboard), and whether the promotion choice is open.
  void Follow(Chess::Game::GameManager& game, std::function<bool()> keysApply, std::function<bool()> promotionOpen) {
    game_ = &game;
    keysApply_ = std::move(keysApply);
    promotionOpen_ = std::move(promotionOpen);
  }

  // What a step through the move list calls (-1 back, 1 forward).
  void StepMovesWith(std::function<void(int)> step) { stepMoves_ = std::move(step); }

  void Update() override;
  bool ExportKeyWentDown() const override { return input_.KeyWentDown("e"); }

 private:
  const Runtime::Input& input_;
  Chess::Game::GameManager* game_ = nullptr;
  std::function<bool()> keysApply_;
  std::function<bool()> promotionOpen_;
  std::function<void(int)> stepMoves_;
};

}  // namespace Zelvar

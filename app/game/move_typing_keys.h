#pragma once
#include <functional>
#include <string>

#include "runtime/component.h"
#include "runtime/input.h"
#include "view/typed_move_view.h"

namespace Chess::Game {
class GameManager;
}

namespace Zelvar {

// Moves typed on the desktop keyboard. Enter on the game screen, while the person is to move, opens
// the box near the board; from then on the keys type the move (Shift for a capital), Backspace
// edits, Enter plays it and closes the box, or colours it when it names no move; the back key
// (Escape) closes the box and drops the move. While it is open the game's shortcut keys stand
// aside, so H, R, B and N type files and pieces. A promotion's piece, when typed, is chosen on the
// promotion choice at once; without it the choice stays open.
class MoveTypingKeys final : public Runtime::Component {
 public:
  explicit MoveTypingKeys(const Runtime::Input& input) : input_(input) {}
  // The controller, the box, and whether typing may start or go on now (the game screen is up and
  // no panel but the box is over it).
  void Follow(Chess::Game::GameManager& game, Chess::Game::TypedMoveView& box, std::function<bool()> typingApplies) {
    game_ = &game;
    box_ = &box;
    typingApplies_ = std::move(typingApplies);
  }

  void Update() override;
  const std::string& Typed() const { return typed_; }

 private:
  bool PersonToMove() const;
  void Type();
  void Play();

  const Runtime::Input& input_;
  Chess::Game::GameManager* game_ = nullptr;
  Chess::Game::TypedMoveView* box_ = nullptr;
  std::function<bool()> typingApplies_;
  std::string typed_;
};

}  // namespace Zelvar

#pragma once
#include <string_view>

#include "runtime/component.h"
#include "view/screen_navigator.h"

namespace Kora {

// The game controller's way to the screens. The rating request it makes while a level loads comes
// before the caller shows "game"; shown at once, the request would end up under the game screen
// and in the history in front of it. Here it waits for the next frame and lands over the game.
// Every other screen passes straight through.
class RatingRequestNavigator final : public Runtime::Component, public Chess::Game::ScreenNavigator {
 public:
  explicit RatingRequestNavigator(Chess::Game::ScreenNavigator& screens) : screens_(screens) {}

  void show(std::string_view screenId) override;
  void Update() override;
  bool RequestPending() const { return pending_; }

 private:
  Chess::Game::ScreenNavigator& screens_;
  bool pending_ = false;
};

}  // namespace Kora

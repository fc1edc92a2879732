#pragma once
#include <string_view>

namespace Chess::Game {

// The screen stack: shows a screen by its id ("main", "game", "shop", ...).
class ScreenNavigator {
 public:
  virtual ~ScreenNavigator() = default;
  virtual void show(std::string_view screenId) = 0;
};

}  // namespace Chess::Game

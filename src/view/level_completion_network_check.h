#pragma once

namespace Chess::Game {

// The connectivity check that may block play from a certain level on.
class LevelCompletionNetworkCheck {
 public:
  virtual ~LevelCompletionNetworkCheck() = default;
  virtual void OnHandleCompleteLevel() = 0;
};

}  // namespace Chess::Game

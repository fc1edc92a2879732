#pragma once
#include "platform/core/event.h"

namespace Chess::Game {

// What the board view asks of the game controller: the pointer-over-board flag its squares keep,
// hiding the hint line when a move is shown, the debug-index setting and the retry event.
class BoardGameLink {
 public:
  virtual ~BoardGameLink() = default;
  virtual bool IsMouseOver() const = 0;
  virtual void showMouseOver(bool isOver) = 0;
  virtual void deactivateHintLine() = 0;
  virtual bool showDebugIndex() const = 0;
  // Group index, level index.
  virtual Platform::Event<int, int>& OnGameRetry() = 0;
};

}  // namespace Chess::Game

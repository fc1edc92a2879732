#pragma once
#include <string_view>

namespace Chess::Game {

// The box near the board that shows a move as it is typed on the keyboard. The back key over it
// closes it (and so clears the move); the typing sees it closed.
class TypedMoveView {
 public:
  virtual ~TypedMoveView() = default;
  // Opens the box or shows the text typed so far; `refused` when Enter found no move of that name.
  virtual void ShowTypedMove(std::string_view text, bool refused) = 0;
  virtual void HideTypedMove() = 0;
  virtual bool TypedMoveShown() const = 0;
};

}  // namespace Chess::Game

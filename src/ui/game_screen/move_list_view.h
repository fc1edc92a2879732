#pragma once
#include <array>
#include <string>
#include <vector>

#include "chess/board.h"
#include "runtime/canvas/button.h"
#include "runtime/canvas/image.h"
#include "runtime/canvas/text.h"
#include "runtime/scene_object.h"
#include "ui/game_screen/game_screen_look.h"
#include "view/game_controls.h"

namespace Kora {

// The move list's objects as the builder made them: the strip the moves stand in, between the two
// step buttons.
struct MoveListParts {
  Runtime::SceneObject* strip = nullptr;
  Runtime::Ui::Button* back = nullptr;
  Runtime::Ui::Button* forward = nullptr;
};

// The game's moves in SAN on one line under the board: the attempt as it is played (the wrong move
// marked "?"), or the stored solution once it is shown. The line shows as many whole moves as fit,
// the chosen one (the latest while the game goes on) always among them. Once the game has ended,
// and through a shown solution, the step buttons, a tap on a move and the arrow keys choose a move:
// the board view shows the position after it, with an arrow on it (the solver's moves in the
// drawer's first colour, the replies in its second). The board view and its arrow drawer are the
// scene's, found when they are needed; the game puts its own position back on the board when the
// next attempt starts.
class MoveListView {
 public:
  MoveListView(const GameScreenLook& look, MoveListParts parts);

  // Once per frame: the game's moves as they stand, and whether the game has ended.
  void Follow(const Chess::Game::MoveLine& attempt, bool ended);
  // The stored line instead of the attempt, from its start, its first move played.
  void ShowSolution(Chess::Game::MoveLine line);
  // A new attempt: the list follows the game's moves again (the game shows its own position).
  void Reset();
  // The board back at the game's position (the attempt's), the list on the attempt.
  void ReturnToGame(const Chess::Game::MoveLine& attempt);

  // Moves the choice by `delta` moves, or to the position after `plies` moves of the line.
  void Step(int delta);
  void GoTo(int plies);

  bool ShowingSolution() const { return solution_; }
  // The board shows another position than the game's.
  bool Browsing() const { return solution_ || shownPlies_ != static_cast<int>(line_.moves.size()); }
  bool Steppable() const { return solution_ || ended_; }
  // The texts of the line's moves, as the list writes them.
  const std::vector<std::string>& Texts() const { return texts_; }
  int ShownPlies() const { return shownPlies_; }

 private:
  struct Token {
    Runtime::SceneObject* object = nullptr;
    Runtime::Ui::Image* fill = nullptr;
    Runtime::Ui::Text* text = nullptr;
  };

  void SetLine(Chess::Game::MoveLine line);
  void ShowOnBoard(int plies, bool animate);
  void ClearArrows();
  // Places the moves that fit around the chosen one and marks it; again when the strip's width
  // changes.
  void Arrange();
  Token& TokenAt(int index);
  float WidthOf(const std::string& text) const;

  const GameScreenLook& look_;
  MoveListParts parts_;
  Chess::Game::MoveLine line_;
  std::vector<std::string> texts_;
  std::vector<Token> tokens_;
  bool solution_ = false;
  bool ended_ = false;
  int shownPlies_ = 0;
  float arrangedWidth_ = -1.0f;
  // The positions the board view is shown; it keeps a reference to the one it slides into, so
  // the next step fills the other.
  std::array<Chess::Board, 2> positions_;
  int nextPosition_ = 0;
};

}  // namespace Kora

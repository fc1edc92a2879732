/*
 * Turns key presses into calls on the followed game manager, once per Update, for as long as the
 * gate given to Follow lets the keys through.
 */
#include "desktop_keys.h"

#include "puzzle/game/game_manager.h"

namespace Zelvar {

void DesktopKeys::Update() {
  // The null test comes first: before Follow, keysApply_ is empty and calling it would throw
  // std::bad_function_call.
  if (!game_ || !keysApply_()) return;
  Chess::Game::GameManager& game = *game_;
  if (input_.KeyWentDown("h")) game.OnHintPressed();
  if (input_.KeyWentDown("r")) game.OnRetryPressed();
  if (input_.KeyWentDown("f")) game.OnRetryFromHerePressed();
  if (input_.KeyWentDown("p")) game.OnReplayPressed();
  if (input_.KeyWentDown("v")) game.OnShowSolutionPressed();
  if (input_.KeyWentDown("s")) game.SkipLevel();
  if (input_.KeyWentDown("n")) game.NextLevel();
  if (input_.KeyWentDown("u")) game.UndoMove();
  if (input_.KeyWentDown("b") && game.currentSelectedGame == Chess::Game::Game_ID::Checkmate_Puzzle)
    game.bookMarkCurrentLevel();
  if (stepMoves_ && input_.KeyWentDown("left")) stepMoves_(-1);
  if (stepMoves_ && input_.KeyWentDown("right")) stepMoves_(1);
  if (!promotionOpen_ || !promotionOpen_()) return;
  // Keys "1" to "4" give 0 to 3.
  for (int index = 0; index < 4; ++index)
    if (input_.KeyWentDown(std::to_string(index + 1))) game.SelectPromotion(index);
}

}  // namespace Zelvar

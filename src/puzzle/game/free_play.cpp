#include "chess/fen_utility.h"
#include "puzzle/game/game_manager.h"

// Free games: the mode, the side the person plays, and a new game from the start or a set position.

namespace Chess::Game {

void GameManager::SetMode(Modes mode) {
  currentSelectedMode = mode;
  loadCustomPosition = false;
  // A free game has no stored line: the last puzzle's must not answer for the computer.
  mateMoveCount = 0;
  aiMateMoveList.clear();
  hintMovesList.clear();
  scene.gameScreen.levelCompleted = false;
  scene.gameScreen.levelFailed = false;
  std::string title;
  if (mode == Modes::Player_Vs_Ai) {
    whitePlayerType = PlayerType::Human;
    blackPlayerType = PlayerType::AI;
    // "AI" here, "Ai" once the game starts: both titles are shown as written.
    title = "Player vs AI";
  } else if (mode == Modes::Player_Vs_Player) {
    whitePlayerType = PlayerType::Human;
    blackPlayerType = PlayerType::Human;
    title = "Player vs Player";
    // Two people share one board from White's side, whichever side the last game was seen from.
    isHumanWhite = true;
    scene.boardUI.SetPerspective(true);
  } else {
    return;
  }
  resetUndo();
  scene.gameScreen.setUpUI(std::nullopt, title);
}

void GameManager::setColor(int color) {
  resetUndo();
  NewGame(color == 0);
  isHumanWhite = color == 0;
  scene.gameScreen.setUpUI(std::nullopt,
                           currentSelectedMode == Modes::Player_Vs_Ai ? "Player vs Ai" : "Player vs Player");
  scene.screens.show("game");
}

void GameManager::NewGame(bool humanPlaysWhite) {
  scene.boardUI.SetPerspective(humanPlaysWhite);
  whitePlayerType = humanPlaysWhite ? PlayerType::Human : PlayerType::AI;
  blackPlayerType = humanPlaysWhite ? PlayerType::AI : PlayerType::Human;
  NewGame(whitePlayerType, blackPlayerType);
}

}  // namespace Chess::Game

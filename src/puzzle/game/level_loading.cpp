#include "chess/board_representation.h"
#include "chess/text.h"
#include "puzzle/catalogue/level_record.h"
#include "puzzle/game/game_manager.h"

namespace Chess::Game {
namespace {

std::string MateTitle(int mateCount) { return "Mate in " + std::to_string(mateCount + 1); }

}  // namespace

int GameManager::getTotalLevelsCount(int mateIndex) const {
  return static_cast<int>(settings.levelData.mates[mateIndex].levels.size());
}

// The solver plays the side to move, which the record reader has checked is "w" or "b"; the board
// is turned so the solver's pieces are at the bottom.
void GameManager::StartSideToMove(const std::string& fen) {
  // StartGame builds the players from these types, so they are set before it.
  isHumanWhite = fen.substr(fen.find(' ') + 1, 1) == "w";
  whitePlayerType = isHumanWhite ? PlayerType::Human : PlayerType::AI;
  blackPlayerType = isHumanWhite ? PlayerType::AI : PlayerType::Human;
  moveMessage = isHumanWhite ? "White to Move" : "Black to Move";
  StartGame();
  scene.boardUI.SetPerspective(isHumanWhite);
}

int GameManager::MateCountOf(int mateIndex, int levelIndex) const {
  const Mate& group = settings.levelData.mates.at(mateIndex);
  return group.playersOwn ? group.mateCounts.at(levelIndex) : mateIndex;
}

void GameManager::setFEN(int levelIndex, int mateIndex) {
  currentSelectedLevel = levelIndex;
  loadCustomPosition = true;
  lastWinAdvancedLevel = false;

  if (!InRun() && levelIndex >= 1 && scene.preferences.GetInt("Rated", 0) == 0 && settings.showRateUsAfterEach != 0 &&
      levelIndex % settings.showRateUsAfterEach == 0)
    scene.screens.show("rate_us");

  // The stored progress is fitted to the catalogue when it is loaded; an index from anywhere else
  // that misses it is a fault to report, not memory to read.
  currentPlayedLevelData = settings.levelData.mates.at(mateIndex).levels.at(levelIndex);
  // The main defences belong to the level's key: proven again for a new level.
  keyMainDefences.reset();
  mateMoveCount = MateCountOf(currentSelectedMate, levelIndex);
  const LevelRecord record = ParseLevelRecord(currentPlayedLevelData, mateMoveCount);
  customPosition = record.fen;
  hintString.assign(mateMoveCount + 1, '0');

  StartSideToMove(customPosition);
  hintPlayed = true;
  if (mateMoveCount != 0) collectHints(record);
  OpenPopUp("MateInGame");
  scene.gameScreen.levelCompleted = false;
  scene.gameScreen.levelFailed = false;
  scene.gameScreen.setUpUI(moveMessage, MateTitle(mateMoveCount));
  scene.analytics.AnalyticsLevelStarted(levelIndex, mateIndex);
}

void GameManager::startDailyChallenge(int c_index) {
  currentSelectedGame = Game_ID::Daily_Challenge;
  loadCustomPosition = true;
  // No catalogue group applies; judging and hints take the count from the challenge's mateIn.
  currentSelectedMate = -1;
  lastWinAdvancedLevel = false;

  const Challenge_Data challenge = scene.dailyChallenge.getGameByIndex(c_index);
  scene.dailyChallenge.SetCurrentChallenge(challenge, c_index);

  currentPlayedLevelData = challenge.fen;
  const LevelRecord record = ParseLevelRecord(currentPlayedLevelData, challenge.mateIn);
  mateMoveCount = challenge.mateIn;
  customPosition = record.fen;
  hintString.assign(challenge.mateIn + 1, '0');

  StartSideToMove(customPosition);
  if (challenge.mateIn != 0) collectHints(record);
  scene.gameScreen.levelCompleted = false;
  scene.gameScreen.levelFailed = false;
  scene.gameScreen.setUpUI(moveMessage, MateTitle(challenge.mateIn));
}

void GameManager::collectHints(const LevelRecord& record) {
  hintUsedCount = 0;
  hintMovesList = record.solverMoves;
  // Callers set mateMoveCount first; at 0 the reply list is left alone.
  if (mateMoveCount >= 1) {
    aiMateMoveCounter = 0;
    aiMateMoveList = record.defenderReplies;
  }
  hintPlayed = true;
}

}  // namespace Chess::Game

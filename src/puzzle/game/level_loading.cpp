#include <sstream>

#include "chess/board_representation.h"
#include "puzzle/game/game_manager.h"

namespace Chess::Game {
namespace {

std::vector<std::string> SplitAt(const std::string& text, char separator) {
  std::vector<std::string> fields;
  std::string field;
  std::istringstream stream(text);
  while (std::getline(stream, field, separator)) fields.push_back(field);
  if (!text.empty() && text.back() == separator) fields.emplace_back();
  return fields;
}

std::string MateTitle(int mateCount) { return "Mate in " + std::to_string(mateCount + 1); }

}  // namespace

int GameManager::getTotalLevelsCount(int mateIndex) const {
  return static_cast<int>(settings.levelData.mates[mateIndex].levels.size());
}

// The solver plays the side to move; the board is turned so the solver's pieces are at the bottom.
void GameManager::StartSideToMove(const std::string& fen) {
  const std::vector<std::string> fenFields = SplitAt(fen, ' ');
  const std::string sideToMove = fenFields.size() > 1 ? fenFields[1] : "";
  if (sideToMove != "w" && sideToMove != "b") return;
  isHumanWhite = sideToMove == "w";
  whitePlayerType = isHumanWhite ? PlayerType::Human : PlayerType::AI;
  blackPlayerType = isHumanWhite ? PlayerType::AI : PlayerType::Human;
  moveMessage = isHumanWhite ? "White to Move" : "Black to Move";
  StartGame();
  scene.boardUI.SetPerspective(isHumanWhite);
}

void GameManager::setFEN(int levelIndex, int mateIndex) {
  currentSelectedLevel = levelIndex;
  loadCustomPosition = true;
  lastWinAdvancedLevel = false;

  if (levelIndex >= 1 && scene.preferences.GetInt("Rated", 0) == 0 && settings.showRateUsAfterEach != 0 &&
      levelIndex % settings.showRateUsAfterEach == 0)
    scene.screens.show("rate_us");

  currentPlayedLevelData = settings.levelData.mates[mateIndex].levels[levelIndex];
  const std::vector<std::string> splitData = SplitAt(currentPlayedLevelData, ',');
  customPosition = splitData.size() > 1 ? splitData[1] : "";
  mateMoveCount = currentSelectedMate;
  hintString.assign(mateMoveCount + 1, '0');

  StartSideToMove(customPosition);
  hintPlayed = true;
  if (currentSelectedMate != 0) collectHints(splitData);
  OpenPopUp("MateInGame");
  scene.gameScreen.levelCompleted = false;
  scene.gameScreen.levelFailed = false;
  scene.gameScreen.setUpUI(moveMessage, MateTitle(currentSelectedMate));
  scene.analytics.AnalyticsLevelStarted(levelIndex, mateIndex);
}

void GameManager::startDailyChallenge(int c_index) {
  currentSelectedGame = Game_ID::Daily_Challenge;
  loadCustomPosition = true;
  currentSelectedMate = -1;
  lastWinAdvancedLevel = false;

  const Challenge_Data challenge = scene.dailyChallenge.getGameByIndex(c_index);
  scene.dailyChallenge.SetCurrentChallenge(challenge, c_index);

  currentPlayedLevelData = challenge.fen;
  const std::vector<std::string> splitData = SplitAt(currentPlayedLevelData, ',');
  mateMoveCount = challenge.mateIn;
  customPosition = splitData.size() > 1 ? splitData[1] : "";
  hintString.assign(challenge.mateIn + 1, '0');

  StartSideToMove(customPosition);
  if (challenge.mateIn != 0) collectHints(splitData);
  scene.gameScreen.levelCompleted = false;
  scene.gameScreen.levelFailed = false;
  scene.gameScreen.setUpUI(moveMessage, MateTitle(challenge.mateIn));
}

void GameManager::collectHints(const std::vector<std::string>& splitData) {
  const int m = mateMoveCount;
  hintUsedCount = 0;
  hintMovesList.clear();

  // The catalogue is checked when it is loaded, so every triple here reads as three numbers.
  size_t field = 2;
  const auto readMove = [&]() {
    const int start = std::stoi(splitData.at(field));
    const int target = std::stoi(splitData.at(field + 1));
    const int flag = std::stoi(splitData.at(field + 2));
    field += 3;
    return Move(start, target, flag);
  };
  for (int i = 0; i < m + 1; i++) hintMovesList.push_back(readMove());
  if (m >= 1) {
    aiMateMoveCounter = 0;
    aiMateMoveList.clear();
    for (int i = 0; i < m; i++) aiMateMoveList.push_back(readMove());
  }
  hintPlayed = true;
}

}  // namespace Chess::Game

#include "chess/board_representation.h"
#include "chess/text.h"
#include "puzzle/game/game_manager.h"

namespace Chess::Game {
namespace {

std::string MateTitle(int mateCount) { return "Mate in " + std::to_string(mateCount + 1); }

}  // namespace

int GameManager::getTotalLevelsCount(int mateIndex) const {
  return static_cast<int>(settings.levelData.mates[mateIndex].levels.size());
}

// The solver plays the side to move; the board is turned so the solver's pieces are at the bottom.
void GameManager::StartSideToMove(const std::string& fen) {
  const std::vector<std::string_view> fenFields = Text::Split(fen, ' ');
  const std::string_view sideToMove = fenFields.size() > 1 ? fenFields[1] : "";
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
  // The fields point into this copy: starting the game must not be able to pull them away.
  const std::string record = currentPlayedLevelData;
  const std::vector<std::string_view> splitData = Text::Split(record, ',');
  customPosition = splitData.size() > 1 ? std::string(splitData[1]) : "";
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
  const std::vector<std::string_view> splitData = Text::Split(challenge.fen, ',');
  mateMoveCount = challenge.mateIn;
  customPosition = splitData.size() > 1 ? std::string(splitData[1]) : "";
  hintString.assign(challenge.mateIn + 1, '0');

  StartSideToMove(customPosition);
  if (challenge.mateIn != 0) collectHints(splitData);
  scene.gameScreen.levelCompleted = false;
  scene.gameScreen.levelFailed = false;
  scene.gameScreen.setUpUI(moveMessage, MateTitle(challenge.mateIn));
}

void GameManager::collectHints(const std::vector<std::string_view>& splitData) {
  const int m = mateMoveCount;
  hintUsedCount = 0;
  hintMovesList.clear();

  // The catalogue is checked when it is loaded, so every triple here reads as three numbers.
  size_t field = 2;
  const auto readMove = [&]() {
    const int start = Text::ParseNumber<int>(splitData.at(field)).value();
    const int target = Text::ParseNumber<int>(splitData.at(field + 1)).value();
    const int flag = Text::ParseNumber<int>(splitData.at(field + 2)).value();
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

#include <algorithm>

#include "chess/board_representation.h"
#include "chess/move_generator.h"
#include "platform/core/log.h"
#include "puzzle/game/game_manager.h"

namespace Chess::Game {

void GameManager::checkMateGameMove(Move move) {
  if (currentSelectedGame == Game_ID::Normal_Play) return;
  if (moveJudgedIncorrect) return;
  const Result state = GetGameState();
  // A move before the last that ends the game (a promotion to another piece can) leaves the
  // defender no turn, so it gets its verdict now: a mate wins, any other end fails.
  if (currentMateMovesRemain >= 1) {
    currentMateMovesRemain -= 1;
    if (state == Result::Playing) return;
  }
  if (state == Result::WhiteIsMated || state == Result::BlackIsMated)
    CheckGameResult(state);
  else
    OnGameOver(move, "Checkmate\nFailed");
}

GameManager::Result GameManager::GetGameState() {
  MoveGenerator moveGenerator;
  const MoveList moves = moveGenerator.GenerateMoves(board);
  if (moves.Empty()) {
    if (moveGenerator.InCheck()) return board.WhiteToMove ? Result::WhiteIsMated : Result::BlackIsMated;
    return Result::Stalemate;
  }
  if (board.fiftyMoveCounter > 99) return Result::FiftyMoveRule;

  const auto repetitions = std::count(board.RepetitionPositionHistory.begin(), board.RepetitionPositionHistory.end(),
                                      board.ZobristKey);
  if (repetitions == 3) return Result::Repetition;

  int heavyOrPawns = 0;
  int knights = 0;
  int bishops = 0;
  for (const int colourIndex : {Board::WhiteIndex, Board::BlackIndex}) {
    heavyOrPawns += board.pawns[colourIndex].Count() + board.rooks[colourIndex].Count() +
                    board.queens[colourIndex].Count();
    knights += board.knights[colourIndex].Count();
    bishops += board.bishops[colourIndex].Count();
  }
  // A lone knight or bishop cannot mate; beside other minor pieces it can (bishop and knight, or
  // a knight against two bishops), so only the single minor piece is a draw.
  if (heavyOrPawns == 0 && knights + bishops == 1) return Result::InsufficientMaterial;
  return Result::Playing;
}

void GameManager::CheckGameResult(Result result) {
  const bool solverMated = (result == Result::WhiteIsMated || result == Result::BlackIsMated) &&
                           !IsAIPlayer(playerToMove);
  switch (currentSelectedGame) {
    case Game_ID::Daily_Challenge:
      if (solverMated) ChallengeSolved();
      return;
    case Game_ID::Checkmate_Puzzle:
      if (solverMated) PuzzleSolved();
      return;
    case Game_ID::Normal_Play: AnnounceFreePlayResult(result); return;
  }
}

void GameManager::ChallengeSolved() {
  scene.gameScreen.levelCompleted = true;
  scene.gameScreen.levelFailed = false;
  OpenPopUp("ChallengeAfterWin");
  OnGameComplete.Raise(hintString);
  retryCount = 0;
  activateTick(true, true, SquarePosition(gameMoves.back().TargetSquare()));
  const int challengeIndex = scene.dailyChallenge.currentChallengeIndex();
  TellAttemptEnded(challengeIndex, true);
  scene.dailyChallenge.LevelComplete(challengeIndex);
  scene.analytics.AnalyticsDailyChallengeComplete(challengeIndex);
}

void GameManager::PuzzleSolved() {
  if (solutionShown) {
    MatedAfterSolution();
    return;
  }
  scene.gameScreen.levelCompleted = true;
  scene.gameScreen.levelFailed = false;
  OpenPopUp("MateAfterGameWin");
  OnGameComplete.Raise(hintString);

  const int wonLevel = currentSelectedLevel;
  TellAttemptEnded(wonLevel, true);
  // A run's win counts for the level's stars, but the group's levels open in their own order.
  if (InRun())
    lastWinAdvancedLevel = false;
  else
    OpenLevelAfter(wonLevel);
  const int stars = StarsForWin();
  SaveData::LevelSaveData& record = LevelProgress(currentSelectedMate, wonLevel);
  if (stars >= record.stars) OnStarsRewarded.Raise(stars);
  retryCount = 0;
  activateTick(true, true, SquarePosition(gameMoves.back().TargetSquare()));
  record.stars = std::max(record.stars, stars);
  RecordDefenceMet(record);
  scene.analytics.AnalyticsLevelUp(currentSelectedLevel, currentSelectedMate, stars);
  scene.scheduler.InvokeAfter(0.3f, [this] { saveData(); }, this);
  if (InRun()) levelSequence->AttemptSolved();
}

void GameManager::TellAttemptEnded(int level, bool won) {
  if (!attempts) return;
  const bool challenge = currentSelectedGame == Game_ID::Daily_Challenge;
  attempts->AttemptEnded({challenge ? -1 : currentSelectedMate, level, won});
}

// The next level becomes the current one, and opens if it was not yet; a group's last level has
// none, and stays current.
void GameManager::OpenLevelAfter(int wonLevel) {
  SaveData::MateSaveDate& group = mateSaveData[currentSelectedMate];
  lastWinAdvancedLevel = wonLevel < getTotalLevelsCount(currentSelectedMate) - 1;
  if (!lastWinAdvancedLevel) return;
  currentSelectedLevel = wonLevel + 1;
  if (currentSelectedLevel >= group.activeLevels) group.activeLevels += 1;
}

// Three stars for a first try, two after one retry, none after more; each hint costs one, and any
// hint in a mate in 1 costs all.
int GameManager::StarsForWin() {
  int stars = retryCount <= 0 ? 3 : (retryCount == 1 ? 2 : 0);
  if (hintUsed) {
    if (mateMoveCount != 0) {
      stars = std::max(0, stars - hintUsedCount);
      hintUsedCount = 0;
    } else {
      stars = 0;
    }
  }
  hintUsed = false;
  return stars;
}

// The texts are shown letter for letter: "CheckMate" beside the puzzles' "Checkmate" and
// "Repetion" are the game's own spelling, not slips to correct.
void GameManager::AnnounceFreePlayResult(Result result) {
  const bool againstComputer = currentSelectedMode == Modes::Player_Vs_Ai;
  const Colour positive = scene.gameScreen.positiveColor();
  switch (result) {
    case Result::WhiteIsMated:
    case Result::BlackIsMated:
      if (againstComputer) {
        if (IsAIPlayer(playerToMove))
          scene.gameScreen.showMessage(scene.gameScreen.negativeColor(), "CheckMate\nLoss");
        else
          scene.gameScreen.showMessage(positive, "CheckMate\nWin");
      } else {
        scene.gameScreen.showMessage(positive,
                                     result == Result::WhiteIsMated ? "Black Player\nWin" : "White Player\nWin");
      }
      break;
    case Result::Stalemate: scene.gameScreen.showMessage(positive, "Draw\nStalemate"); break;
    case Result::Repetition: scene.gameScreen.showMessage(positive, "Draw\n3-fold Repetion"); break;
    case Result::FiftyMoveRule: scene.gameScreen.showMessage(positive, "Draw\n50 Move Rule"); break;
    case Result::InsufficientMaterial: scene.gameScreen.showMessage(positive, "Draw\nInsufficient material"); break;
    case Result::Playing: break;
  }
}

void GameManager::OnGameOver(Move move, const std::string& message) {
  Platform::Log("OnGameOver");
  wrongPly = static_cast<int>(gameMoves.size()) - 1;
  scene.gameScreen.levelCompleted = false;
  scene.gameScreen.levelFailed = true;
  if (message == "Checkmate\nFailed") {
    waitForOpponent = true;
  } else {
    waitForOpponent = false;
    isPlaying = false;
  }
  wrongMoveRoutine = scene.scheduler.Start(OnWrongMove(move, message), this);
}

Platform::Routine GameManager::OnWrongMove(Move move, std::string message) {
  activateTick(true, false, SquarePosition(move.TargetSquare()));
  // After a final move that did not mate, the defender's reply is seen before the pop-up. A move
  // that ends the game otherwise (stalemate, but also a draw by material, repetition or the fifty
  // moves) leaves the defender without a turn, so there is no reply to wait for.
  if (GetGameState() == Result::Playing) co_await Platform::until([this] { return !waitForOpponent; });

  isPlaying = false;
  const bool challenge = currentSelectedGame == Game_ID::Daily_Challenge;
  TellAttemptEnded(challenge ? scene.dailyChallenge.currentChallengeIndex() : currentSelectedLevel, false);
  const bool runMovesOn = InRun() && levelSequence->TakesFailures();
  if (InRun()) levelSequence->AttemptFailed();
  if (runMovesOn)
    StartNextLevelAfterVerdict();
  else if (currentSelectedGame == Game_ID::Checkmate_Puzzle)
    OpenPopUp("MateAfterGameOver");
  else if (challenge)
    OpenPopUp("ChallengeAfterWin");
  scene.audio.PlaySound("piece incorrect");
  scene.gameScreen.showMessage(message);
  OnGameOverCallBack.Raise(moveCounter, hintString);
}

void GameManager::StopPendingTransitions() {
  scene.scheduler.Stop(wrongMoveRoutine);
  scene.scheduler.Stop(pendingNextLevel);
}

// The failure's message stays a moment before the run moves on.
void GameManager::StartNextLevelAfterVerdict() {
  pendingNextLevel = scene.scheduler.InvokeAfter(1.0f, [this] { StartNextLevel(false); }, this);
}

WorldPoint GameManager::SquarePosition(int square) const {
  WorldPoint position = scene.boardUI.GetPosFromCoord(BoardRepresentation::CoordFromIndex(square));
  position.z = 0.0f;
  return position;
}

void GameManager::activateTick(bool show, bool isCorrect, WorldPoint position) {
  if (!show) {
    scene.tick.Hide();
    return;
  }
  const float halfSquare = scene.boardUI.squareScale() / 2.0f;
  scene.tick.Show(isCorrect, {position.x + halfSquare, position.y + halfSquare, position.z});
}

// A won puzzle stays on its panel, with its tags and its tries, until the player moves on.
void GameManager::OpenPopUp(const std::string& id) {
  if (id == "MateAfterGameWin") {
    // A run keeps its pace (and its clock) between puzzles, as an automated level run does: both
    // move on by themselves a second later, and no interstitial comes inside a run.
    if (settings.developerTestRun || InRun()) {
      pendingNextLevel = scene.scheduler.InvokeAfter(1.0f, [this] { NextLevel(); }, this);
      return;
    }
    scene.scheduler.InvokeAfter(2.0f, [this] { ShowAds(); }, this);
  }
  scene.gameScreen.showPopUp(id);
}

}  // namespace Chess::Game

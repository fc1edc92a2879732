#include <algorithm>

#include "chess/board_representation.h"
#include "chess/fen_utility.h"
#include "chess/move_generator.h"
#include "chess/pgn_creator.h"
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
  const bool mated = result == Result::WhiteIsMated || result == Result::BlackIsMated;
  if (currentSelectedGame == Game_ID::Daily_Challenge) {
    if (!mated || IsAIPlayer(playerToMove)) return;
    scene.gameScreen.levelCompleted = true;
    scene.gameScreen.levelFailed = false;
    OpenPopUp("ChallengeAfterWin");
    OnGameComplete.Raise(hintString);
    retryCount = 0;
    activateTick(true, true, SquarePosition(gameMoves.back().TargetSquare()));
    const int challengeIndex = scene.dailyChallenge.currentChallengeIndex();
    scene.dailyChallenge.LevelComplete(challengeIndex);
    scene.analytics.AnalyticsDailyChallengeComplete(challengeIndex);
    return;
  }

  if (currentSelectedGame == Game_ID::Checkmate_Puzzle) {
    if (!mated || IsAIPlayer(playerToMove)) return;
    scene.gameScreen.levelCompleted = true;
    scene.gameScreen.levelFailed = false;
    OpenPopUp("MateAfterGameWin");
    OnGameComplete.Raise(hintString);

    SaveData::MateSaveDate& group = mateSaveData[currentSelectedMate];
    const int wonLevel = currentSelectedLevel;
    lastWinAdvancedLevel = wonLevel < getTotalLevelsCount(currentSelectedMate) - 1;
    if (lastWinAdvancedLevel) {
      currentSelectedLevel = wonLevel + 1;
      if (currentSelectedLevel >= group.activeLevels) group.activeLevels += 1;
    }

    int stars = retryCount <= 0 ? 3 : (retryCount == 1 ? 2 : 0);
    if (hintUsed) {
      if (currentSelectedMate != 0) {
        stars = std::max(0, stars - hintUsedCount);
        hintUsedCount = 0;
      } else {
        stars = 0;
      }
    }
    hintUsed = false;

    SaveData::LevelSaveData& record = LevelProgress(currentSelectedMate, wonLevel);
    if (stars >= record.stars) OnStarsRewarded.Raise(stars);
    retryCount = 0;
    activateTick(true, true, SquarePosition(gameMoves.back().TargetSquare()));
    record.stars = std::max(record.stars, stars);
    scene.analytics.AnalyticsLevelUp(currentSelectedLevel, currentSelectedMate, stars);
    scene.scheduler.InvokeAfter(0.3f, [this] { saveData(); }, this);
    return;
  }

  // The texts are shown letter for letter: "CheckMate" beside the puzzles' "Checkmate" and
  // "Repetion" are the game's own spelling, not slips to correct.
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
  if (currentSelectedGame == Game_ID::Checkmate_Puzzle)
    OpenPopUp("MateAfterGameOver");
  else if (currentSelectedGame == Game_ID::Daily_Challenge)
    OpenPopUp("ChallengeAfterWin");
  scene.audio.PlaySound("piece incorrect");
  scene.gameScreen.showMessage(message);
  OnGameOverCallBack.Raise(moveCounter, hintString);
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

void GameManager::OpenPopUp(const std::string& id) {
  if (id == "MateAfterGameWin") {
    if (!settings.developerTestRun) scene.scheduler.InvokeAfter(2.0f, [this] { ShowAds(); }, this);
    pendingNextLevel = scene.scheduler.InvokeAfter(1.0f, [this] { NextLevel(); }, this);
    return;
  }
  scene.gameScreen.showPopUp(id);
}

void GameManager::ShowAds() {
  const int count = scene.preferences.GetInt("Interstitial Show Count", 1);
  // Per group: the count above which an interstitial is shown, and when one is requested instead.
  struct Cadence {
    int showAbove;
    bool (*requestWhen)(int count);
  };
  static constexpr Cadence cadences[] = {
      {2, [](int c) { return c == 1; }},
      {1, [](int c) { return c == 0; }},
      {1, [](int c) { return c == 0; }},
      {0, [](int) { return true; }},
  };
  if (currentSelectedMate < 0 || currentSelectedMate > 3) return;
  const Cadence& cadence = cadences[currentSelectedMate];
  if (count > cadence.showAbove) {
    scene.adverts.ShowInterstitial();
    return;
  }
  if (cadence.requestWhen(count)) scene.adverts.RequestInterstitial();
  scene.preferences.SetInt("Interstitial Show Count", count + 1);
}

// Movetext from the position the game started in; a puzzle's own position goes into FEN tags, as
// its moves do not follow from the standard start.
std::string GameManager::GamePGN() const {
  const std::string startFen = loadCustomPosition ? customPosition : std::string(FenUtility::startFen);
  std::string pgn;
  if (startFen != FenUtility::startFen) pgn = "[SetUp \"1\"]\n[FEN \"" + startFen + "\"]\n\n";
  Board replay;
  replay.LoadPosition(startFen);
  for (size_t ply = 0; ply < gameMoves.size(); ply++) {
    const std::string notation = PGNCreator::NotationFromMove(replay, gameMoves[ply]);
    if (ply == 0 && !replay.WhiteToMove) pgn += std::to_string(replay.plyCount / 2 + 1) + "... ";
    else if (replay.WhiteToMove) pgn += std::to_string(replay.plyCount / 2 + 1) + ". ";
    pgn += notation + " ";
    replay.MakeMove(gameMoves[ply]);
  }
  return pgn;
}

void GameManager::ExportGame() {
  const std::string pgn = GamePGN();
  scene.clipboard.SetText(pgn);
  scene.urls.Open(settings.analysisPageUrl + "?pgn=" + Platform::EscapeUrlComponent(pgn));
}

}  // namespace Chess::Game

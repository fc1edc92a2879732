#include "chess/board_representation.h"
#include "chess/fen_utility.h"
#include "puzzle/game/game_manager.h"
#include "puzzle/game/move_legality.h"

namespace Chess::Game {
namespace {

constexpr size_t maxUndoEntries = 10;

}  // namespace

void GameManager::SetHintCharacter(int index) {
  if (index >= 0 && index < static_cast<int>(hintString.size())) hintString[index] = '1';
}

void GameManager::OnHintPressed() {
  const bool humanToMove = playerToMove != nullptr && !IsAIPlayer(playerToMove);
  if (currentSelectedGame == Game_ID::Normal_Play) {
    // A finished game has no move to suggest.
    if (!humanToMove || gameResult != Result::Playing) return;
    playerToMove->OnHintUse();
    hintUsed = true;
    return;
  }

  if (InRun() && !levelSequence->OffersHints()) {
    scene.gameScreen.showMessage("No hints in this run");
    return;
  }
  const bool isChallenge = currentSelectedGame == Game_ID::Daily_Challenge;
  const int mateCount = isChallenge ? scene.dailyChallenge.currentChallenge().mateIn : mateMoveCount;
  // In a mate-in-1 challenge every press gives (and charges) a hint.
  if (isChallenge && mateCount == 0) hintPlayed = true;
  if (!hintPlayed) return;
  // The person's search gives one hint at a time; a press while it runs would be charged for none.
  if (mateCount == 0 && hintSearchPending) return;
  // Past the stored line there is nothing to show; nothing is charged for it.
  if (mateCount != 0 && hintCounter >= static_cast<int>(hintMovesList.size())) return;

  if (!settings.DebugMode) {
    const bool spent = scene.currency.trySpent("hint", 1);
    if (!spent || !humanToMove) {
      if (!isChallenge && !scene.adverts.IsRewardedLoaded()) scene.adverts.RequestRewarded();
      scene.screens.show("shop");
      if (!isChallenge) scene.analytics.AnalyticsLevelHint(currentSelectedLevel, currentSelectedMate);
      return;
    }
  }

  if (mateCount == 0) {
    // Any mate wins a mate in 1, so the hint is searched, not stored.
    if (humanToMove) {
      hintSearchPending = true;
      playerToMove->OnHintUse();
    }
    if (!isChallenge) SetHintCharacter(hintCounter);
    hintUsed = true;
  } else {
    SetHintCharacter(hintCounter);
    // Past the stored line its moves answer another position: the hint is proven afresh.
    const Move proven = offStoredLine ? ProvenHint() : Move::InvalidMove();
    const Move move = proven.IsInvalid() ? hintMovesList[hintCounter] : proven;
    hintCounter += 1;
    hintUsed = true;
    hintMove = move;
    OnHintFound(move);
  }
  hintPlayed = false;
  hintUsedCount += 1;
  if (InRun()) levelSequence->AttemptHelped();
  if (!isChallenge) scene.analytics.AnalyticsLevelHint(currentSelectedLevel, currentSelectedMate);
}

// Also reached from a hint search's worker thread: only pure geometry is computed there, and the
// flag is set last so the frame loop sees the move and both positions.
void GameManager::OnHintFound(Move move) {
  hintStartPos = scene.boardUI.PositionFromCoord(BoardRepresentation::CoordFromIndex(move.StartSquare()), 0.0f);
  hintTargetPos = scene.boardUI.PositionFromCoord(BoardRepresentation::CoordFromIndex(move.TargetSquare()), 0.0f);
  hintMove = move;
  hintSearchPending = false;
  hintFound.store(true, std::memory_order_release);
}

void GameManager::DrawPendingHint() {
  scene.hintArrow.Show(hintStartPos, hintTargetPos);
  scene.boardUI.HighlightMove(hintMove);
  hintFound.store(false, std::memory_order_relaxed);
}

void GameManager::deactivateHintLine() { scene.hintArrow.Hide(); }

void GameManager::addToUndoStack(const std::string& fen) {
  undostack.push_back(fen);
  if (undostack.size() > maxUndoEntries) undostack.erase(undostack.begin());
}

void GameManager::resetUndo() {
  undostack.clear();
  undostack.emplace_back(FenUtility::startFen);
  customPosition = std::string(FenUtility::startFen);
}

void GameManager::UndoMove() {
  if (currentSelectedGame != Game_ID::Normal_Play || undostack.empty()) return;
  const size_t n = undostack.size();
  const bool topIsCurrent = undostack.back() == FenUtility::CurrentFen(board);

  // Against the computer both its reply and the human's move are taken back.
  size_t targetIndex = n - 1;
  size_t removed = 0;
  if (currentSelectedMode == Modes::Player_Vs_Player) {
    if (topIsCurrent && n >= 2) {
      targetIndex = n - 2;
      removed = 2;
    } else {
      removed = 1;
    }
  } else if (topIsCurrent) {
    if (n >= 3) {
      targetIndex = n - 3;
      removed = 3;
    } else if (n == 2) {
      targetIndex = 0;
      removed = 2;
    }
  } else if (n >= 2) {
    targetIndex = n - 2;
    removed = 2;
  }

  const std::string target = undostack[targetIndex];
  undostack.resize(n - removed);
  customPosition = target;
  loadCustomPosition = true;
  StartGame();
  addToUndoStack(FenUtility::CurrentFen(board));
}

void GameManager::OnRetryPressed() {
  switch (currentSelectedGame) {
    case Game_ID::Normal_Play: resetUndo(); break;
    case Game_ID::Checkmate_Puzzle:
    case Game_ID::Daily_Challenge: OnGameRetry.Raise(currentSelectedMate, currentSelectedLevel); break;
  }
  StartGame();
  retryCount += 1;
  scene.analytics.AnalyticsGameRetry(currentSelectedLevel, currentSelectedMate);
}

GameManager::AttemptPoint GameManager::AttemptPointNow() const {
  return {gameMoves.size(), moveCounter, currentMateMovesRemain, aiMateMoveCounter,
          hintCounter,      hintPlayed,  hintUsed,               hintUsedCount, offStoredLine};
}

// Only a failed puzzle whose failure panel is up: while the sequence still waits for the
// defender's reply to a final move, the loss has not been recorded yet.
bool GameManager::CanRetryFromHere() const {
  return currentSelectedGame == Game_ID::Checkmate_Puzzle && scene.gameScreen.levelFailed &&
         !scene.scheduler.IsRunning(wrongMoveRoutine) && beforeSolverMove.movesKept <= gameMoves.size();
}

// The puzzle restarts as a retry does, then the moves before the mistake are made again on both
// boards, so the repetition history and the castling and en-passant state are the ones they left.
// The hints taken for those moves stay taken and are not charged again; one taken for the wrong
// move is shown again. It counts as a retry for the stars.
void GameManager::OnRetryFromHerePressed() {
  if (!CanRetryFromHere()) return;
  const AttemptPoint point = beforeSolverMove;
  const std::vector<Move> kept(gameMoves.begin(), gameMoves.begin() + static_cast<std::ptrdiff_t>(point.movesKept));

  OnGameRetry.Raise(currentSelectedMate, currentSelectedLevel);
  StartGame();
  for (size_t i = 0; i < kept.size(); ++i) {
    board.MakeMove(kept[i]);
    searchBoard.MakeMove(kept[i]);
    gameMoves.push_back(kept[i]);
    addToUndoStack(FenUtility::CurrentFen(board));
    onMoveMade.Raise(kept[i]);
    // The solver moved first, so every other move is one the counter of the screen counts.
    if (i % 2 == 0) onHumanMoveMade.Raise(kept[i]);
  }
  if (!kept.empty()) scene.boardUI.OnMoveMade(board, kept.back(), false);

  moveCounter = point.moveCounter;
  currentMateMovesRemain = point.currentMateMovesRemain;
  aiMateMoveCounter = point.aiMateMoveCounter;
  hintCounter = point.hintCounter;
  hintPlayed = point.hintPlayed;
  hintUsed = point.hintUsed;
  hintUsedCount = point.hintUsedCount;
  // A replay's defence that left the stored line is still on the board.
  offStoredLine = point.offStoredLine;
  // The hint paid for the move being retried is shown again; a mate in 1's searched hint that never
  // arrived leaves the hint to be asked for again.
  if (!hintPlayed) {
    if (IsLegal(board, hintMove))
      OnHintFound(hintMove);
    else
      hintPlayed = true;
  }

  retryCount += 1;
  scene.analytics.AnalyticsGameRetry(currentSelectedLevel, currentSelectedMate);
}

void GameManager::OnReplayPressed() {
  // The win pop-up's replay is a restart of the level just won, not a move on to the next one.
  if (lastWinAdvancedLevel) {
    currentSelectedLevel -= 1;
    lastWinAdvancedLevel = false;
  }
  if (currentSelectedGame == Game_ID::Normal_Play) {
    resetUndo();
  } else {
    OnGameRetry.Raise(currentSelectedMate, currentSelectedLevel);
  }
  StartGame();
}

void GameManager::SkipLevel() {
  // Only catalogue levels have a next one.
  if (currentSelectedGame != Game_ID::Checkmate_Puzzle) return;
  // A run's puzzle is not the group's: skipping it gives up this attempt and opens nothing.
  if (InRun()) {
    levelSequence->AttemptFailed();
    StartNextLevel(false);
    return;
  }
  const bool hasNextLevel = currentSelectedLevel < getTotalLevelsCount(currentSelectedMate) - 1;
  if (hasNextLevel) {
    currentSelectedLevel += 1;
    SaveData::MateSaveDate& group = mateSaveData[currentSelectedMate];
    if (currentSelectedLevel >= group.activeLevels) group.activeLevels += 1;
  }
  StartNextLevel(hasNextLevel);
}

void GameManager::NextLevel() {
  // A win moved the index on only when the won level was not its group's last.
  if (currentSelectedGame == Game_ID::Checkmate_Puzzle) StartNextLevel(lastWinAdvancedLevel);
}

void GameManager::StartNextLevel(bool loadNextLevel) {
  if (!settings.developerTestRun) scene.fader.FadeInThenOut();
  pendingNextLevel =
      scene.scheduler.InvokeAfter(0.3f, [this, loadNextLevel] { AfterNextLevelWait(loadNextLevel); }, this);
}

void GameManager::AfterNextLevelWait(bool loadNextLevel) {
  // The index was already advanced by the win or the skip, so it names the level to load; after a
  // group's last level there is none and the player goes home.
  if (InRun())
    levelSequence->PlayNext();
  else if (loadNextLevel)
    setFEN(currentSelectedLevel, currentSelectedMate);
  else
    scene.screens.show("main");
  scene.networkChecker.OnHandleCompleteLevel();
}

}  // namespace Chess::Game

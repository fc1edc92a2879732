#include "chess/fen_utility.h"
#include "chess/move_generator.h"
#include "platform/core/log.h"
#include "players/ai_player.h"
#include "puzzle/game/game_manager.h"
#include "puzzle/game/move_legality.h"

// Starting a game and handing the turn on: the players, the boards, and whose move it is.

namespace Chess::Game {

// Nothing may search on searchBoard while it is reloaded: every running computer or hint search
// has reported or has been ended when this returns.
void GameManager::EndSearches() {
  if (whitePlayer) whitePlayer->EndSearch();
  if (blackPlayer) blackPlayer->EndSearch();
  defenceProof.Cancel();
  defenderAwaitsProof = false;
}

void GameManager::NewGame(PlayerType whiteType, PlayerType blackType) {
  EndSearches();
  // Whatever the last game left pending belongs to it: a failure sequence still waiting for a reply
  // would stop this game, and a move on to the next level would load a puzzle over it.
  scene.scheduler.Stop(wrongMoveRoutine);
  scene.scheduler.Stop(pendingNextLevel);
  deactivateHintLine();
  hintFound.store(false, std::memory_order_relaxed);
  hintSearchPending = false;
  activateTick(false, false, {});

  isPlaying = true;
  gameMoves.clear();
  // The players are about to be replaced; until the new position names one, nobody is to move.
  playerToMove = nullptr;
  const std::string fen = loadCustomPosition ? customPosition : std::string(FenUtility::startFen);
  board.LoadPosition(fen);
  searchBoard.LoadPosition(fen);
  onPositionLoaded.Raise();

  scene.boardUI.UpdatePosition(board);
  scene.boardUI.ResetSquareColours(false);

  CreatePlayer(whitePlayer, whiteType);
  CreatePlayer(blackPlayer, blackType);

  gameResult = Result::Playing;
  CheckGameResult(Result::Playing);
  NotifyPlayerToMove();
}

void GameManager::CreatePlayer(std::unique_ptr<Player>& slot, PlayerType kind) {
  // The old player's listeners go with it; its destructor ends whatever it still runs.
  slot.reset();
  if (kind == PlayerType::AI) {
    slot = std::make_unique<AIPlayer>(searchBoard, settings.aiSettings);
  } else {
    slot = scene.humans.CreateHuman(searchBoard, settings.aiSettings);
    slot->onSelectionComplete.Add([this](Move move) { Player_onSelectionComplete(move); });
  }
  slot->onMoveChosen.Add([this](Move move) { OnMoveChosen(move); });
}

bool GameManager::IsAIPlayer(const Player* player) const {
  if (player == nullptr) return false;
  if (player == whitePlayer.get()) return whitePlayerType == PlayerType::AI;
  if (player == blackPlayer.get()) return blackPlayerType == PlayerType::AI;
  return false;
}

void GameManager::StartGame() {
  hintCounter = 0;
  moveCounter = 0;
  hintUsed = false;
  currentMateMovesRemain = mateMoveCount;
  // The first attempt of a puzzle and every challenge meet the stored defence from its first
  // reply; a level solved before meets the others.
  aiMateMoveCounter = 0;
  meetsOtherDefences = currentSelectedGame == Game_ID::Checkmate_Puzzle && mateMoveCount >= 1 && SavedStars() > 0;
  offStoredLine = false;
  wrongPly = -1;
  solutionShown = currentSelectedGame == Game_ID::Checkmate_Puzzle &&
                  levelsSolutionShown.contains({currentSelectedMate, currentSelectedLevel});

  scene.gameScreen.levelCompleted = false;
  scene.gameScreen.levelFailed = false;
  switch (currentSelectedGame) {
    case Game_ID::Daily_Challenge: OpenPopUp("ChallengeInGame"); break;
    case Game_ID::Checkmate_Puzzle: OpenPopUp("MateInGame"); break;
    case Game_ID::Normal_Play:
      OpenPopUp("NormalInGame");
      scene.gameScreen.setUpUI(std::nullopt,
                               currentSelectedMode == Modes::Player_Vs_Ai ? "Player vs Ai" : "Player vs Player");
      break;
  }
  NewGame(whitePlayerType, blackPlayerType);
  isPlaying = true;
}

void GameManager::NotifyPlayerToMove() {
  const Result result = GetGameState();
  gameResult = result;
  if (currentSelectedGame == Game_ID::Normal_Play) {
    CheckGameResult(result);
    if (gameResult != Result::Playing) return;
  } else if (result != Result::Playing) {
    return;
  }

  playerToMove = board.WhiteToMove ? whitePlayer.get() : blackPlayer.get();
  if (playerToMove == nullptr) return;
  if (IsAIPlayer(playerToMove) && ProveDefences()) return;
  // The defender of a puzzle or challenge plays the stored replies, the longest defences the
  // authoring proved, so the solver's stored moves answer the position on the board. A reply that
  // is not legal here (the solver promoted to another piece) is searched for instead.
  const bool storedReplyRemains = currentSelectedGame != Game_ID::Normal_Play && mateMoveCount >= 1 &&
                                  aiMateMoveCounter < static_cast<int>(aiMateMoveList.size());
  if (storedReplyRemains && IsAIPlayer(playerToMove)) {
    const Move reply = aiMateMoveList[aiMateMoveCounter];
    aiMateMoveCounter += 1;
    if (IsLegal(board, reply)) {
      playerToMove->NotifyTurnToMove(true);
      static_cast<AIPlayer*>(playerToMove)->SetCustomMove(reply);
      return;
    }
    Platform::Log("The stored reply " + reply.Name() + " is not legal here; the defender searches instead");
  }
  playerToMove->NotifyTurnToMove(false);
}

}  // namespace Chess::Game

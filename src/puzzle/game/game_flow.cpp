#include "chess/fen_utility.h"
#include "chess/move_generator.h"
#include "platform/core/log.h"
#include "players/ai_player.h"
#include "puzzle/game/game_manager.h"

namespace Chess::Game {

GameManager* GameManager::Instance = nullptr;
Platform::Event<std::string> GameManager::OnGameComplete;
Platform::Event<int, std::string> GameManager::OnGameOverCallBack;

namespace {

bool IsLegal(Board& board, Move move) {
  MoveGenerator generator;
  for (const Move legal : generator.GenerateMoves(board))
    if (Move::SameMove(legal, move)) return true;
  return false;
}

}  // namespace

GameManager::GameManager(GameManagerScene scene, GameManagerSettings settings)
    : settings(std::move(settings)), scene(scene) {
  if (Instance == nullptr) Instance = this;
}

GameManager::~GameManager() {
  SaveProgressIfChanged();
  EndSearches();
  scene.scheduler.StopAll(this);
  if (Instance == this) Instance = nullptr;
}

void GameManager::Start() {
  LoadData();
  if (useClocks && whiteClock && blackClock) {
    whiteClock->isTurnToMove = false;
    blackClock->isTurnToMove = false;
  }
  gameMoves.clear();
  retryCount = 0;
  settings.aiSettings.diagnostics = std::make_shared<SearchDiagnostics>();
  isPlaying = false;
}

void GameManager::Update() {
  if (gameResult == Result::Playing) {
    if (isPlaying && playerToMove) playerToMove->Update();
    if (useClocks && whiteClock && blackClock) {
      whiteClock->isTurnToMove = board.WhiteToMove;
      blackClock->isTurnToMove = !board.WhiteToMove;
    }
  }
  if (hintFound.load(std::memory_order_acquire)) DrawPendingHint();
  if (scene.keys.ExportKeyWentDown()) ExportGame();
}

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

// Nothing may search on searchBoard while it is reloaded: every running computer or hint search
// has reported or has been ended when this returns.
void GameManager::EndSearches() {
  if (whitePlayer) whitePlayer->EndSearch();
  if (blackPlayer) blackPlayer->EndSearch();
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
  // Every attempt of a puzzle or challenge meets the stored defence from its first reply.
  aiMateMoveCounter = 0;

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

void GameManager::OnMoveChosen(Move move) {
  const bool moverIsAI = IsAIPlayer(playerToMove);
  // Never played: a person chooses again, and the computer's stored replies are checked before it
  // is given them, so its own choice is legal.
  if (!IsLegal(board, move)) {
    Platform::Log("Ignored a move that is not legal in the current position: " + move.Name());
    return;
  }
  // A person's promotion is judged by the piece chosen on the panel, not by the one the input
  // offered.
  if (move.IsPromotion() && !moverIsAI) {
    isPlaying = false;
    promotionMove = move;
    // Between two people the promoting side is the one to move, not the side the board shows.
    scene.gameScreen.OpenPromotionSelect(true, board.WhiteToMove);
    return;
  }
  PlayChosenMove(move, moverIsAI);
}

void GameManager::SelectPromotion(int index) {
  scene.gameScreen.OpenPromotionSelect(false, false);
  static constexpr int flags[] = {Move::Flag::PromoteToQueen, Move::Flag::PromoteToRook, Move::Flag::PromoteToBishop,
                                  Move::Flag::PromoteToKnight};
  if (index < 0 || index > 3) return;
  isPlaying = true;
  PlayChosenMove(Move(promotionMove.StartSquare(), promotionMove.TargetSquare(), flags[index]),
                 IsAIPlayer(playerToMove));
}

void GameManager::JudgeSolverMove(Move move) {
  const bool judged =
      (currentSelectedGame == Game_ID::Checkmate_Puzzle && currentSelectedMate != 0) ||
      (currentSelectedGame == Game_ID::Daily_Challenge && scene.dailyChallenge.currentChallenge().mateIn != 0);
  if (!judged) return;
  const bool stored = moveCounter < static_cast<int>(hintMovesList.size());
  const Move expected = stored ? hintMovesList[moveCounter] : Move::InvalidMove();
  // Catalogue puzzles compare squares only, so any promotion piece on the stored squares passes;
  // challenges compare the whole move.
  const bool correct =
      stored && (currentSelectedGame == Game_ID::Checkmate_Puzzle
                     ? expected.StartSquare() == move.StartSquare() && expected.TargetSquare() == move.TargetSquare()
                     : Move::SameMove(expected, move));
  if (!correct) {
    moveJudgedIncorrect = true;
    OnGameOver(move, "InCorrect\nMove");  // the capital C is the game's own spelling
  }
}

// A wrong move is still played: it stays on the board beside its verdict.
void GameManager::PlayChosenMove(Move move, bool moverIsAI) {
  moveJudgedIncorrect = false;
  if (!moverIsAI) JudgeSolverMove(move);
  makeMove(move, moverIsAI);
  if (moverIsAI) waitForOpponent = false;
  NotifyPlayerToMove();
}

void GameManager::makeMove(Move move, bool animated) {
  board.MakeMove(move);
  searchBoard.MakeMove(move);
  gameMoves.push_back(move);
  addToUndoStack(FenUtility::CurrentFen(board));
  onMoveMade.Raise(move);
  scene.boardUI.OnMoveMade(board, move, animated);
  if (animated) return;
  onHumanMoveMade.Raise(move);
  // Counted before the verdict: a failure with no reply to wait for is reported at once, and its
  // count includes the failing move.
  moveCounter += 1;
  hintCounter = moveCounter;
  checkMateGameMove(move);
  hintPlayed = true;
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

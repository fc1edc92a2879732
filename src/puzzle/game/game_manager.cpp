/*
 * Sets up and tears down the controller and drives it by frame: Update takes in a finished defence
 * proof, steps the player to move while the game is undecided, then draws a hint once a search has
 * found one.
 */
#include "puzzle/game/game_manager.h"

// The controller's life cycle: made and ended with the scene, started once, stepped every frame.

namespace Chess::Game {

GameManager* GameManager::Instance = nullptr;
Platform::Event<std::string> GameManager::OnGameComplete;
Platform::Event<int, std::string> GameManager::OnGameOverCallBack;

GameManager::GameManager(GameManagerScene scene, GameManagerSettings settings)
    : settings(std::move(settings)), scene(scene) {
  if (Instance == nullptr) Instance = this;
}

GameManager::~GameManager() {
  SaveProgressIfChanged();
  EndSearches();
  // A failure sequence or next-level wait left pending would otherwise resume on a destroyed
  // controller.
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
  if (defenceProof.Ready()) TakeDefenceProof();
  if (gameResult == Result::Playing) {
    if (isPlaying && playerToMove) playerToMove->Update();
    if (useClocks && whiteClock && blackClock) {
      whiteClock->isTurnToMove = board.WhiteToMove;
      blackClock->isTurnToMove = !board.WhiteToMove;
    }
  }
  // The acquire load makes what the worker thread wrote before raising the flag visible here.
  if (hintFound.load(std::memory_order_acquire)) DrawPendingHint();
  if (scene.keys.ExportKeyWentDown()) ExportGame();
}

}  // namespace Chess::Game

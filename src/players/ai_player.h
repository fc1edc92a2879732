#pragma once
#include <atomic>
#include <memory>

#include "chess/board.h"
#include "chess/move.h"
#include "engine/ai_settings.h"
#include "engine/search_diagnostics.h"
#include "platform/core/event.h"
#include "players/player.h"
#include "players/player_book.h"
#include "players/player_search.h"

namespace Chess::Game {

// The computer side: a stored reply when the game controller hands one over, else a book move
// while the game is young, else the search's best move. Whatever thread finds the move, it is
// parked here and handed on from Update, on the main thread.
//
// Construction, the turn calls, Update, destruction and RequestAbortSearch of the settings all
// belong to the main thread.
class AIPlayer final : public Player {
 public:
  static constexpr int bookMoveDelayMillis = PlayerBook::bookMoveDelayMillis;

  // The board is the game controller's search board; board and settings must outlive the player.
  AIPlayer(Board& board, AISettings& settings);
  ~AIPlayer() override;

  void Update() override;
  // With useCustomMove the move comes from SetCustomMove, right after this call.
  void NotifyTurnToMove(bool useCustomMove) override;
  void OnHintUse() override {}
  // Also drops the move that the ended search or a pending book move would have handed on.
  void EndSearch() override;

  void SetCustomMove(Move customMove) { ParkMove(customMove); }

 private:
  void ParkMove(Move chosen);
  void StopEverything();

  Board& board;
  AISettings& settings;
  Move move = Move::InvalidMove();
  std::atomic<bool> moveFound = false;
  // The record of the latest book move; empty while the latest move came from the search.
  std::shared_ptr<SearchDiagnostics> bookDiagnostics;
  PlayerBook book;
  PlayerSearch search;
  Platform::ListenerHandle abortListener;
};

}  // namespace Chess::Game

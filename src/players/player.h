#pragma once
#include "chess/move.h"
#include "platform/core/event.h"

namespace Chess::Game {

// One side of a game. The game controller tells the player whose turn it is, updates it once per
// frame on the main thread, and listens for the move it settles on. A listener must not destroy the
// player from inside the event: the player is still on the stack then.
class Player {
 public:
  Player() = default;
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;
  virtual ~Player() = default;

  // Raised when the player has settled on its move.
  Platform::Event<Move> onMoveChosen;
  // Raised when a hint asked of a human player is ready; it may come from a worker or pool thread.
  Platform::Event<Move> onSelectionComplete;

  virtual void Update() = 0;
  virtual void NotifyTurnToMove(bool useCustomMove) = 0;
  virtual void OnHintUse() = 0;
  virtual void DoMove(Move) {}

  // Ends a running search and whatever delayed move or hint is pending, and returns once the search
  // has reported and nothing of this player runs on another thread any more. The game controller
  // calls it before it reloads the board the players search on.
  virtual void EndSearch() = 0;

 protected:
  void ChoseMove(Move move) { onMoveChosen.Raise(move); }
  void humanPlayerSearchComplete(Move move) { onSelectionComplete.Raise(move); }
};

}  // namespace Chess::Game

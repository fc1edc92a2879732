#pragma once
#include <optional>

#include "chess/board.h"
#include "chess/move.h"
#include "engine/ai_settings.h"
#include "players/human_player_scene.h"
#include "players/move_input.h"
#include "players/player.h"
#include "players/player_book.h"
#include "players/player_search.h"

namespace Chess::Game {

// The side the user plays: pointer input on the board becomes moves, and a hint asked for is the
// book's move while the game is young, else the best move of the player's own search. A hint
// arrives through onSelectionComplete on a worker or pool thread.
//
// While a hint search runs on the board the board input is ignored, since the search is making
// and unmaking moves on it.
class HumanPlayer final : public Player {
 public:
  static constexpr int bookMoveDelayMillis = PlayerBook::bookMoveDelayMillis;

  // The board is the game controller's search board; board, settings and scene must outlive the
  // player.
  HumanPlayer(Board& board, AISettings& settings, HumanPlayerScene scene);
  // For developer tools that never ask for a hint: no search and no book.
  HumanPlayer(Board& board, HumanPlayerScene scene);
  ~HumanPlayer() override;

  void Update() override;
  void NotifyTurnToMove(bool) override {}
  // Ignored while an earlier hint is still on its way.
  void OnHintUse() override;
  void DoMove(Move move) override;
  // Also drops the hint that the ended search or a pending book hint would have delivered.
  void EndSearch() override;

  const MoveInput& Input() const { return input; }

 private:
  bool BoardInUse() const { return search && search->IsSearching(); }
  bool HintOnItsWay() const { return BoardInUse() || (book && book->HasPendingMove()); }

  Board& board;
  AISettings* settings = nullptr;
  HumanPlayerScene scene;
  MoveInput input;
  std::optional<PlayerBook> book;
  std::optional<PlayerSearch> search;
};

}  // namespace Chess::Game

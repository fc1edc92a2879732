/*
 * Joins pointer input, opening book and search to the player's two events: moves made on the board
 * leave through ChoseMove, hints through humanPlayerSearchComplete. A hint request tries the book
 * first and falls back to the search. Both pointer input and DoMove hold off while a threaded
 * search is using the board.
 */
#include "players/human_player.h"

#include "chess/board_representation.h"

namespace Chess::Game {

HumanPlayer::HumanPlayer(Board& board, AISettings& settings, HumanPlayerScene scene)
    : HumanPlayer(board, scene) {
  this->settings = &settings;
  book.emplace(settings.book);
  search.emplace(board, settings, [this](Move hint) { humanPlayerSearchComplete(hint); });
}

HumanPlayer::HumanPlayer(Board& board, HumanPlayerScene scene)
    : board(board), scene(scene), input(board, scene, [this](Move move) { ChoseMove(move); }) {}

// Stops both hint sources while the members and events their callbacks use still exist.
HumanPlayer::~HumanPlayer() { EndSearch(); }

void HumanPlayer::Update() {
  // Off the board no input is read at all, so a release there goes unseen and a held piece keeps
  // following the pointer when it comes back.
  if (scene.gameManager.IsMouseOver() && !BoardInUse()) input.HandleInput();
}

void HumanPlayer::OnHintUse() {
  // The book, the search and the settings are set together, so this check also covers the
  // dereferences of `book` and `settings` below.
  if (!search || HintOnItsWay()) return;
  const Move bookMove = book->TryGetBookMove(board, *settings);
  if (!bookMove.IsInvalid()) {
    settings->diagnostics = PlayerBook::DiagnosticsOf(board, bookMove);
    book->PlayAfterDelay(bookMove, [this](Move hint) { humanPlayerSearchComplete(hint); });
    return;
  }
  if (settings->useThreading) {
    search->StartThreadedSearch();
  } else {
    // Blocks the caller: the hint is reported before this returns.
    search->StartSearch();
  }
}

void HumanPlayer::DoMove(Move move) {
  if (BoardInUse()) return;
  input.TryMakeMove(BoardRepresentation::CoordFromIndex(move.StartSquare()),
                    BoardRepresentation::CoordFromIndex(move.TargetSquare()));
}

void HumanPlayer::EndSearch() {
  if (book) book->CancelPendingMove();
  if (search) search->EndSearchAndWait();
}

}  // namespace Chess::Game

/*
 * Plays the computer's turn: it ends the previous turn's work, tries the book, and falls back to
 * the search. Both park their move through ParkMove, and Update hands it on. The release store
 * there pairs with Update's acquire exchange, so `move` is visible once the flag is.
 */
#include "players/ai_player.h"

namespace Chess::Game {

AIPlayer::AIPlayer(Board& board, AISettings& settings)
    : board(board),
      settings(settings),
      book(settings.book),
      search(board, settings, [this](Move found) { ParkMove(found); }) {
  abortListener = settings.requestAbortSearch.Add([this] { search.TimeOutThreadedSearch(); });
}

AIPlayer::~AIPlayer() {
  // Removed first, as the listener captures `this`.
  settings.requestAbortSearch.Remove(abortListener);
  StopEverything();
}

void AIPlayer::NotifyTurnToMove(bool useCustomMove) {
  // A search or book move still under way belongs to a turn that is over.
  EndSearch();
  if (useCustomMove) return;

  bookDiagnostics.reset();
  const Move bookMove = book.TryGetBookMove(board, settings);
  if (bookMove.IsInvalid()) {
    if (settings.useThreading) {
      search.StartThreadedSearch();
    } else {
      search.StartSearch();
    }
    return;
  }
  bookDiagnostics = PlayerBook::DiagnosticsOf(board, bookMove);
  settings.diagnostics = bookDiagnostics;
  book.PlayAfterDelay(bookMove, [this](Move chosen) { ParkMove(chosen); });
}

void AIPlayer::Update() {
  // Exchanging clears the flag, so a parked move is handed on once.
  if (moveFound.exchange(false, std::memory_order_acquire)) ChoseMove(move);
  settings.diagnostics = bookDiagnostics ? bookDiagnostics : search.Diagnostics();
}

void AIPlayer::EndSearch() {
  StopEverything();
  // Cleared after stopping both sources; cleared earlier, it could be set again by a move parked
  // meanwhile.
  moveFound.store(false, std::memory_order_relaxed);
}

void AIPlayer::ParkMove(Move chosen) {
  move = chosen;
  moveFound.store(true, std::memory_order_release);
}

void AIPlayer::StopEverything() {
  book.CancelPendingMove();
  search.EndSearchAndWait();
}

}  // namespace Chess::Game

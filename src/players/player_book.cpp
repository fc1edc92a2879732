/*
 * Looks up book moves and delivers a chosen one later through the shared timer pool. The `pending`
 * flag spans the time from PlayAfterDelay until the callback has finished or the move is
 * cancelled.
 */
#include "players/player_book.h"

#include <chrono>
#include <utility>

#include "chess/fen_utility.h"
#include "chess/pgn_creator.h"
#include "engine/book/book_creator.h"

namespace Chess::Game {

PlayerBook::PlayerBook(std::string_view bookText) : book(BookCreator::LoadBookFromFile(bookText)) {}

Move PlayerBook::TryGetBookMove(const Board& board, const AISettings& settings) const {
  return settings.useBook ? book.MoveWhileYoung(board, settings.maxBookPly) : Move::InvalidMove();
}

std::shared_ptr<SearchDiagnostics> PlayerBook::DiagnosticsOf(const Board& board, Move bookMove) {
  auto diagnostics = std::make_shared<SearchDiagnostics>();
  diagnostics->isBook = true;
  diagnostics->moveVal = PGNCreator::NotationFromMove(FenUtility::CurrentFen(board), bookMove);
  return diagnostics;
}

void PlayerBook::PlayAfterDelay(Move bookMove, std::function<void(Move)> play) {
  // An earlier move is dropped first, so its callback cannot clear the flag that is set for the
  // new one.
  CancelPendingMove();
  pending.store(true, std::memory_order_relaxed);
  delay = Platform::TimerPool::Shared().Start(std::chrono::milliseconds(bookMoveDelayMillis),
                                              [this, bookMove, play = std::move(play)](Platform::DelayOutcome) {
                                                play(bookMove);
                                                // Cleared only after `play` returns; the release
                                                // pairs with the acquire in HasPendingMove, so a
                                                // thread that reads this false also sees what `play`
                                                // wrote.
                                                pending.store(false, std::memory_order_release);
                                              });
}

void PlayerBook::CancelPendingMove() {
  // Letting go of the old delay comes before clearing the flag, so the flag does not drop while
  // that callback could still run.
  delay = Platform::Delay();
  pending.store(false, std::memory_order_relaxed);
}

}  // namespace Chess::Game

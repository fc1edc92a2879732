#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <string_view>

#include "chess/board.h"
#include "chess/move.h"
#include "engine/ai_settings.h"
#include "engine/book/book.h"
#include "engine/search_diagnostics.h"
#include "platform/time/delay_timer.h"

namespace Chess::Game {

// The opening book as a player uses it: while the game is young, a weighted random move from the
// book, handed on a short moment later so that it does not appear instantly.
class PlayerBook {
 public:
  static constexpr int bookMoveDelayMillis = 250;

  explicit PlayerBook(std::string_view bookText);

  // The book's move for the position when the settings let the book be used there, else the
  // invalid move.
  Move TryGetBookMove(const Board& board, const AISettings& settings) const;
  // The diagnostics of a book move: its notation in the position, marked as coming from the book.
  static std::shared_ptr<SearchDiagnostics> DiagnosticsOf(const Board& board, Move bookMove);

  // Calls `play` with the move on the timer pool bookMoveDelayMillis from now.
  void PlayAfterDelay(Move bookMove, std::function<void(Move)> play);
  // Until the delayed move has been played or cancelled.
  bool HasPendingMove() const { return pending.load(std::memory_order_acquire); }
  // Returns once no delayed move can be played any more.
  void CancelPendingMove();

 private:
  Book book;
  std::atomic<bool> pending = false;
  // Started and let go of only on the thread that asks for book moves.
  Platform::Delay delay;
};

}  // namespace Chess::Game

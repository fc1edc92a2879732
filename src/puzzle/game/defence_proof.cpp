/*
 * Runs one proof at a time and hands its result over through a flag: result_ is written before
 * ready_ is set, and read or cleared only after that flag is seen or the thread joined.
 */
#include "puzzle/game/defence_proof.h"

namespace Chess::Game {

void DefenceProof::Start(const Board& board, int solverMovesLeft, std::chrono::milliseconds limit, bool threaded) {
  Cancel();
  const auto until = std::chrono::steady_clock::now() + limit;
  auto prove = [this, board, solverMovesLeft, until] {
    result_ = ReplayDefences::Outcomes(board, solverMovesLeft, &stop_, until);
    ready_.store(true, std::memory_order_release);
  };
  if (threaded)
    worker_ = std::thread(std::move(prove));
  else
    prove();
}

std::optional<ReplyOutcomes> DefenceProof::Take() {
  if (!Ready()) return std::nullopt;
  if (worker_.joinable()) worker_.join();
  ready_.store(false, std::memory_order_relaxed);
  std::optional<ReplyOutcomes> result = std::move(result_);
  result_.reset();
  return result;
}

void DefenceProof::Cancel() {
  stop_.store(true, std::memory_order_relaxed);
  // stop_ drops back only after the join; dropped sooner, a running proof could miss it.
  if (worker_.joinable()) worker_.join();
  stop_.store(false, std::memory_order_relaxed);
  ready_.store(false, std::memory_order_relaxed);
  result_.reset();
}

}  // namespace Chess::Game

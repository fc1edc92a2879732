/*
 * Runs one explanation at a time on a worker thread: Start launches it, Run publishes the result
 * through an atomic flag, and the owner polls TakeExplanation.
 */
#include "puzzle/why/wrong_move_explainer.h"

#include <utility>

namespace Chess::Game {

WrongMoveExplainer::WrongMoveExplainer(std::chrono::milliseconds timeLimit) : timeLimit(timeLimit) {}

WrongMoveExplainer::~WrongMoveExplainer() { Cancel(); }

void WrongMoveExplainer::Start(WrongMoveQuestion question) {
  // The old worker must be joined before stop is cleared, or it could miss the request and run on.
  Cancel();
  stop.store(false, std::memory_order_relaxed);
  pending = true;
  worker = std::thread([this, question = std::move(question)] { Run(question); });
}

void WrongMoveExplainer::Cancel() {
  stop.store(true, std::memory_order_relaxed);
  if (worker.joinable()) worker.join();
  finished.store(false, std::memory_order_relaxed);
  pending = false;
}

std::optional<WrongMoveExplanation> WrongMoveExplainer::TakeExplanation() {
  // The acquire load pairs with the release store in Run, so a true flag means explanation is
  // fully written.
  if (!pending || !finished.load(std::memory_order_acquire)) return std::nullopt;
  worker.join();
  finished.store(false, std::memory_order_relaxed);
  pending = false;
  return std::move(explanation);
}

void WrongMoveExplainer::Run(WrongMoveQuestion question) {
  MateSolver solver;
  solver.StopWhen(&stop, std::chrono::steady_clock::now() + timeLimit);
  explanation = ExplainWrongMove(question, solver);
  finished.store(true, std::memory_order_release);
}

}  // namespace Chess::Game

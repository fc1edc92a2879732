#pragma once
#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

#include "chess/board.h"
#include "puzzle/game/replay_defences.h"

namespace Chess::Game {

// The proof of every reply of the defender to move, on a thread of its own: after the key of a
// mate in 4 it takes up to tens of milliseconds (bench/game), more than a frame, so the frame loop
// only looks for its result. Without threads (a test's or a level run's settings) it runs at once.
class DefenceProof {
 public:
  DefenceProof() = default;
  ~DefenceProof() { Cancel(); }
  DefenceProof(const DefenceProof&) = delete;
  DefenceProof& operator=(const DefenceProof&) = delete;

  // Ends the proof before, if any; the new one gives up after `limit`.
  void Start(const Board& board, int solverMovesLeft, std::chrono::milliseconds limit, bool threaded);
  // The proof has ended and its result waits in Take.
  bool Ready() const { return ready_.load(std::memory_order_acquire); }
  // Once Ready: the outcomes, or nothing when the proof did not settle in time. The proof is over.
  std::optional<ReplyOutcomes> Take();
  // Stops a running proof and waits for its thread; its result is dropped.
  void Cancel();

 private:
  std::thread worker_;
  std::atomic<bool> stop_{false};
  std::atomic<bool> ready_{false};
  std::optional<ReplyOutcomes> result_;
};

}  // namespace Chess::Game

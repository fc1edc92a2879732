#pragma once
#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

#include "puzzle/why/wrong_move_explanation.h"

namespace Chess::Game {

// Explains a wrong move on a worker thread of its own, within a time limit, so no frame waits for
// the proof. It works on a board of its own built from the question's FEN: the game's boards and
// the players' searches are never touched. Start, Cancel and TakeExplanation belong to one thread
// (the frame loop's).
class WrongMoveExplainer {
 public:
  explicit WrongMoveExplainer(std::chrono::milliseconds timeLimit);
  WrongMoveExplainer(const WrongMoveExplainer&) = delete;
  WrongMoveExplainer& operator=(const WrongMoveExplainer&) = delete;
  ~WrongMoveExplainer();

  // Drops an explanation still being worked out, then starts this one.
  void Start(WrongMoveQuestion question);
  // Stops the worker and forgets its answer; returns once the worker is gone, which the solver's
  // stop checks keep within a fraction of a millisecond.
  void Cancel();
  // True from Start until the explanation has been taken or cancelled.
  bool Pending() const { return pending; }
  // The finished explanation, once; nothing while the worker is still on it.
  std::optional<WrongMoveExplanation> TakeExplanation();

 private:
  void Run(WrongMoveQuestion question);

  std::chrono::milliseconds timeLimit;
  bool pending = false;
  std::atomic<bool> stop = false;
  // Set by the worker after it has written `explanation`, with release ordering.
  std::atomic<bool> finished = false;
  WrongMoveExplanation explanation;
  std::thread worker;
};

}  // namespace Chess::Game

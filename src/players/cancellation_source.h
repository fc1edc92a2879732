#pragma once
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace Chess::Game {

// A cancellation flag that can also be waited on; shared between a delay and whoever may cancel it.
class CancellationSource {
 public:
  // Callable from any thread; cancelling twice changes nothing.
  void Cancel();
  bool IsCancelled() const;
  // Waits at most the given time; true when cancelled by then.
  bool WaitForCancellation(std::chrono::milliseconds timeout) const;

 private:
  mutable std::mutex mutex;
  mutable std::condition_variable cancelledSignal;
  bool cancelled = false;
};

}  // namespace Chess::Game

#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "players/cancellation_source.h"

namespace Chess::Game {

// A one-shot delay with cancellation. Once the time has passed, unless its source was cancelled
// first, the continuation runs on a thread of the delay's own. Destroying the delay cancels it and
// waits for a continuation that has already begun, so nothing it calls can run after its owner is
// gone; it must therefore not be destroyed from inside its own continuation.
class OneShotDelay {
 public:
  OneShotDelay(std::chrono::milliseconds delay, std::function<void()> continuation);
  // Bound to a source that others may cancel too.
  OneShotDelay(std::chrono::milliseconds delay, std::shared_ptr<CancellationSource> source,
               std::function<void()> continuation);
  OneShotDelay(const OneShotDelay&) = delete;
  OneShotDelay& operator=(const OneShotDelay&) = delete;
  ~OneShotDelay();

  // Callable from any thread. A continuation that has already begun runs to its end.
  void Cancel() { source->Cancel(); }
  bool IsCancelled() const { return source->IsCancelled(); }

 private:
  std::shared_ptr<CancellationSource> source;
  std::thread thread;  // last, so it starts once the source is in place
};

}  // namespace Chess::Game

#pragma once
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace Chess::Game {

// A one-shot delay with cancellation. Once the time has passed, unless it was cancelled first, the
// continuation runs on a thread of the delay's own. Destroying the delay cancels it and waits for a
// continuation that has already begun, so nothing it calls can run after its owner is gone; it must
// therefore not be destroyed from inside its own continuation.
class OneShotDelay {
 public:
  OneShotDelay(std::chrono::milliseconds delay, std::function<void()> continuation);
  OneShotDelay(const OneShotDelay&) = delete;
  OneShotDelay& operator=(const OneShotDelay&) = delete;
  ~OneShotDelay();

  // Callable from any thread. A continuation that has already begun runs to its end.
  void Cancel();
  bool IsCancelled() const;

 private:
  void Wait(std::chrono::milliseconds delay, const std::function<void()>& continuation);

  mutable std::mutex mutex;
  std::condition_variable wake;
  bool cancelled = false;
  std::thread thread;  // last, so it starts once the members it uses exist
};

}  // namespace Chess::Game

#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace Platform {

enum class DelayOutcome { Elapsed, Cancelled };

namespace DelayDetail {
struct Core;
struct State;
}  // namespace DelayDetail

// One scheduled one-shot delay, owned by whoever started it. Its continuation runs once on a pool
// thread: with Elapsed when the time is up, or with Cancelled soon after Cancel, whichever comes
// first, as a timed-out search and a finished one both need to hear that the delay is over.
//
// Letting go of the Delay (destruction or assignment) abandons it instead: the continuation is not
// called any more, and if it is running on another thread right then, letting go waits for it to
// return. So an object that owns its Delay can never be called back after it is gone.
class Delay {
 public:
  Delay() = default;
  Delay(Delay&& other) noexcept = default;
  Delay& operator=(Delay&& other) noexcept;
  ~Delay();

  void Cancel();
  bool IsCancelled() const;
  explicit operator bool() const { return state_ != nullptr; }

 private:
  friend class TimerPool;
  Delay(std::shared_ptr<DelayDetail::Core> core, std::shared_ptr<DelayDetail::State> state);
  void Abandon();

  std::shared_ptr<DelayDetail::Core> core_;
  std::shared_ptr<DelayDetail::State> state_;
};

// A few threads that wait for delays to end and run their continuations.
class TimerPool {
 public:
  explicit TimerPool(int threadCount = 2);
  // Delays still waiting are dropped without being called; continuations already running finish first.
  ~TimerPool();
  TimerPool(const TimerPool&) = delete;
  TimerPool& operator=(const TimerPool&) = delete;

  [[nodiscard]] Delay Start(std::chrono::milliseconds delay, std::function<void(DelayOutcome)> continuation);

  // The pool the game's players share.
  static TimerPool& Shared();

 private:
  void RunContinuations();

  std::shared_ptr<DelayDetail::Core> core_;
  std::vector<std::thread> threads_;
};

}  // namespace Platform

/*
 * Runs one-shot callbacks on pool threads from a queue ordered by due time. Start queues a State,
 * and a worker takes the earliest due one, marks it Running and calls it with the lock released.
 * Cancel requeues a waiting State as due now, while Abandon removes it or waits for its call to
 * end. The one mutex in Core guards the queue, the phases and the flags, and Core is shared so
 * that a Delay may outlive its pool.
 */
#include "platform/time/delay_timer.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>

namespace Platform {
namespace DelayDetail {

using Clock = std::chrono::steady_clock;

enum class Phase { Waiting, Running, Finished };

struct State {
  std::function<void(DelayOutcome)> continuation;
  Phase phase = Phase::Waiting;
  bool cancelled = false;
  std::thread::id runner;
  // Usable only while the State is Waiting in the queue; multimap iterators survive other entries
  // coming and going.
  std::multimap<Clock::time_point, std::shared_ptr<State>>::iterator queued;
};

struct Core {
  std::mutex mutex;
  std::condition_variable wake;      // the queue changed, or the pool is stopping
  std::condition_variable finished;  // a continuation returned
  std::multimap<Clock::time_point, std::shared_ptr<State>> queue;
  bool stopping = false;
};

}  // namespace DelayDetail

using namespace DelayDetail;

Delay::Delay(std::shared_ptr<Core> core, std::shared_ptr<State> state)
    : core_(std::move(core)), state_(std::move(state)) {}

Delay& Delay::operator=(Delay&& other) noexcept {
  // Without this check, moving a Delay onto itself would abandon it.
  if (this != &other) {
    Abandon();
    core_ = std::move(other.core_);
    state_ = std::move(other.state_);
  }
  return *this;
}

Delay::~Delay() { Abandon(); }

void Delay::Cancel() {
  if (!state_) return;
  std::lock_guard lock(core_->mutex);
  // Once the continuation has started, cancelling has no effect and IsCancelled stays false.
  if (state_->phase != Phase::Waiting || state_->cancelled || core_->stopping) return;
  state_->cancelled = true;
  core_->queue.erase(state_->queued);
  state_->queued = core_->queue.emplace(Clock::now(), state_);  // due at once, to report the cancellation
  core_->wake.notify_one();
}

bool Delay::IsCancelled() const {
  if (!state_) return false;
  std::lock_guard lock(core_->mutex);
  return state_->cancelled;
}

void Delay::Abandon() {
  if (!state_) return;
  std::function<void(DelayOutcome)> dropped;  // destroyed after the lock is released
  {
    std::unique_lock lock(core_->mutex);
    if (state_->phase == Phase::Waiting) {
      if (!core_->stopping) core_->queue.erase(state_->queued);
      state_->phase = Phase::Finished;
      dropped = std::move(state_->continuation);
    } else if (state_->runner != std::this_thread::get_id()) {  // a continuation may drop its own Delay
      // Returns at once for a delay that already finished or that the pool dropped. The runner
      // itself must not wait here, because the phase turns Finished only after its continuation
      // returns.
      core_->finished.wait(lock, [&] { return state_->phase == Phase::Finished; });
    }
  }
  state_.reset();
  core_.reset();
}

TimerPool::TimerPool(int threadCount) : core_(std::make_shared<Core>()) {
  for (int i = 0; i < threadCount; ++i) threads_.emplace_back([this] { RunContinuations(); });
}

TimerPool::~TimerPool() {
  {
    std::lock_guard lock(core_->mutex);
    core_->stopping = true;
    // No worker will run these now; marking them Finished keeps a later Abandon from waiting
    // forever.
    for (auto& [due, state] : core_->queue) state->phase = Phase::Finished;
  }
  core_->wake.notify_all();
  // Joined with the mutex free, since workers need it to see `stopping` and leave.
  for (std::thread& thread : threads_) thread.join();
  std::lock_guard lock(core_->mutex);
  core_->queue.clear();
}

Delay TimerPool::Start(std::chrono::milliseconds delay, std::function<void(DelayOutcome)> continuation) {
  auto state = std::make_shared<State>();
  state->continuation = std::move(continuation);
  std::lock_guard lock(core_->mutex);
  state->queued = core_->queue.emplace(Clock::now() + delay, state);
  core_->wake.notify_one();
  return Delay(core_, std::move(state));
}

TimerPool& TimerPool::Shared() {
  static TimerPool pool;
  return pool;
}

void TimerPool::RunContinuations() {
  std::unique_lock lock(core_->mutex);
  while (true) {
    if (core_->stopping) return;
    if (core_->queue.empty()) {
      // Every wake goes back to the top, so a stop, a spurious wake or a newly queued earlier
      // delay is judged afresh.
      core_->wake.wait(lock);
      continue;
    }
    const auto next = core_->queue.begin();
    if (const Clock::time_point due = next->first; due > Clock::now()) {
      core_->wake.wait_until(lock, due);  // a copy: the entry may be gone while the lock is released
      continue;
    }
    // Keeps the State alive after the erase, even if the continuation drops its own Delay.
    const std::shared_ptr<State> state = next->second;
    core_->queue.erase(next);
    state->phase = Phase::Running;
    state->runner = std::this_thread::get_id();
    const DelayOutcome outcome = state->cancelled ? DelayOutcome::Cancelled : DelayOutcome::Elapsed;
    {
      // Destroyed before the phase turns Finished, so whatever it captured is gone by the time a
      // waiting Abandon returns.
      std::function<void(DelayOutcome)> continuation = std::move(state->continuation);
      lock.unlock();
      continuation(outcome);
    }
    lock.lock();
    state->phase = Phase::Finished;
    // Threads abandoning different delays share this signal, so all must wake and check their own
    // phase.
    core_->finished.notify_all();
  }
}

}  // namespace Platform

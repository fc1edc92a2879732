/*
 * Checks delays that run on a pool's threads and report either Elapsed or Cancelled to a
 * continuation. Cancelling reports at once and just once, while destroying or replacing a Delay
 * silences it, waiting first for a continuation already under way. The tests gather the reports
 * from the pool thread in Outcomes, which locks around its list.
 */
#include "platform/time/delay_timer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Platform::Delay;
using Platform::DelayOutcome;
using Platform::TimerPool;

// Collects the outcomes a continuation reports, and lets the test wait for one.
class Outcomes {
 public:
  // The returned function keeps a pointer to this object, so the Outcomes must outlive any delay
  // that can still call it.
  std::function<void(DelayOutcome)> Continuation() {
    return [this](DelayOutcome outcome) {
      std::lock_guard lock(mutex_);
      seen_.push_back(outcome);
      changed_.notify_all();
    };
  }
  // Waits up to a generous bound; the tests never depend on it elapsing.
  bool WaitForCount(std::size_t count) {
    std::unique_lock lock(mutex_);
    // The predicate is tested before sleeping, so a report that arrived before this call is not
    // missed.
    return changed_.wait_for(lock, 10s, [&] { return seen_.size() >= count; });
  }
  std::vector<DelayOutcome> Seen() {
    std::lock_guard lock(mutex_);
    return seen_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<DelayOutcome> seen_;
};

TEST(DelayTimer, AnElapsedDelayCallsItsContinuationOnceOnAPoolThread) {
  TimerPool pool;
  Outcomes outcomes;
  std::atomic<std::thread::id> ranOn;
  Delay delay = pool.Start(10ms, [&, report = outcomes.Continuation()](DelayOutcome outcome) {
    // Stored before the report, so that the thread id is in place once WaitForCount lets the test
    // go on.
    ranOn = std::this_thread::get_id();
    report(outcome);
  });
  ASSERT_TRUE(outcomes.WaitForCount(1));
  EXPECT_EQ(outcomes.Seen(), std::vector<DelayOutcome>{DelayOutcome::Elapsed});
  EXPECT_NE(ranOn.load(), std::this_thread::get_id());
  delay.Cancel();  // too late: nothing more happens
  EXPECT_FALSE(delay.IsCancelled());
}

TEST(DelayTimer, ACancelledDelayReportsTheCancellationAndNeverElapses) {
  TimerPool pool;
  Outcomes outcomes;
  Delay delay = pool.Start(50ms, outcomes.Continuation());
  delay.Cancel();
  delay.Cancel();
  EXPECT_TRUE(delay.IsCancelled());
  ASSERT_TRUE(outcomes.WaitForCount(1));
  std::this_thread::sleep_for(100ms);  // past the original time: no late Elapsed call
  EXPECT_EQ(outcomes.Seen(), std::vector<DelayOutcome>{DelayOutcome::Cancelled});
}

TEST(DelayTimer, LettingGoOfADelayMeansItIsNeverCalled) {
  TimerPool pool;
  Outcomes outcomes;
  {
    Delay dropped = pool.Start(20ms, outcomes.Continuation());
  }
  Delay replaced = pool.Start(20ms, outcomes.Continuation());
  // Assigning lets go of the 20 ms delay held here. The new one is due in ten minutes, so a call
  // seen within the 100 ms sleep could only come from a delay that was let go.
  replaced = pool.Start(10min, outcomes.Continuation());
  std::this_thread::sleep_for(100ms);
  EXPECT_TRUE(outcomes.Seen().empty());
}

TEST(DelayTimer, LettingGoWaitsForAContinuationThatIsRunning) {
  TimerPool pool;
  std::atomic<bool> started = false;
  std::atomic<bool> returned = false;
  std::optional<Delay> delay = pool.Start(0ms, [&](DelayOutcome) {
    started = true;
    std::this_thread::sleep_for(50ms);
    returned = true;
  });
  while (!started) std::this_thread::yield();
  delay.reset();
  EXPECT_TRUE(returned);  // whatever the continuation touches may now be destroyed safely
}

TEST(DelayTimer, AContinuationMayDropItsOwnDelay) {
  TimerPool pool;
  Outcomes outcomes;
  std::optional<Delay> delay;
  std::mutex mutex;
  {
    // A delay of 0 ms may fire before Start's result has been assigned. Holding the mutex makes
    // the continuation wait until the optional is filled.
    std::lock_guard lock(mutex);
    delay = pool.Start(0ms, [&, report = outcomes.Continuation()](DelayOutcome outcome) {
      std::lock_guard lock(mutex);
      // Letting go normally waits for the running continuation; here that would be waiting for
      // itself, a deadlock. The captured report must also stay usable afterwards, since the next
      // line calls it.
      delay.reset();
      report(outcome);
    });
  }
  ASSERT_TRUE(outcomes.WaitForCount(1));
}

TEST(DelayTimer, DestroyingThePoolDropsWaitingDelays) {
  Outcomes outcomes;
  std::optional<Delay> delay;
  {
    TimerPool pool;
    delay = pool.Start(10min, outcomes.Continuation());
  }
  // The handle outlives its pool here: cancelling it must report nothing, not even a Cancelled.
  delay->Cancel();
  delay.reset();
  EXPECT_TRUE(outcomes.Seen().empty());
}

}  // namespace

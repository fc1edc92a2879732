/*
 * Checks that a delayed continuation runs on another thread once its time is up, that cancelling
 * or destroying the delay first prevents it, and that destruction waits for one already running.
 */
#include "players/one_shot_delay.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <thread>

namespace Chess::Game {
namespace {

using namespace std::chrono_literals;

TEST(OneShotDelay, RunsItsContinuationOnAnotherThreadOnceTheTimeHasPassed) {
  std::promise<std::thread::id> ran;
  const auto start = std::chrono::steady_clock::now();
  OneShotDelay delay(20ms, [&] { ran.set_value(std::this_thread::get_id()); });
  // Blocks until the continuation has run, so the elapsed time is read only afterwards.
  const std::thread::id runner = ran.get_future().get();
  EXPECT_GE(std::chrono::steady_clock::now() - start, 20ms);
  EXPECT_NE(runner, std::this_thread::get_id());
  EXPECT_FALSE(delay.IsCancelled());
}

TEST(OneShotDelay, CancelledOrDestroyedBeforeTheTimeNeverRuns) {
  std::atomic<int> calls = 0;
  {
    // An hour can't pass during the test, so reaching the end of the scope also shows that
    // destruction does not sit out the delay.
    OneShotDelay delay(1h, [&] { ++calls; });
    delay.Cancel();
    EXPECT_TRUE(delay.IsCancelled());
  }
  { OneShotDelay destroyedAtOnce(1h, [&] { ++calls; }); }
  {
    auto source = std::make_shared<CancellationSource>();
    OneShotDelay delay(1h, source, [&] { ++calls; });
    source->Cancel();  // by whoever shares the source
    EXPECT_TRUE(delay.IsCancelled());
  }
  EXPECT_EQ(calls, 0);
}

TEST(OneShotDelay, DestructionWaitsForAContinuationAlreadyRunning) {
  std::promise<void> started;
  std::atomic<bool> finished = false;
  std::optional<OneShotDelay> delay;
  delay.emplace(0ms, [&] {
    started.set_value();
    std::this_thread::sleep_for(50ms);
    finished = true;
  });
  // Resetting before the continuation had started would cancel it, and finished would stay false.
  started.get_future().wait();
  delay.reset();
  EXPECT_TRUE(finished);
}

}  // namespace
}  // namespace Chess::Game

/*
 * Checks a scheduler that runs coroutines in steps driven by Advance, with the frame times chosen
 * by the tests. Start runs a routine up to its first wait, and later frames resume the routines
 * whose wait is over, in the order they were started. Delayed calls share the same ids and are
 * stopped the same way. Stopping a routine destroys its locals, and owners let a group be stopped
 * together.
 */
#include "platform/time/frame_scheduler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Platform;

using Log = std::vector<std::string>;

// The name is taken by value, so the coroutine keeps its own copy across the waits. The log is a
// reference and has to outlive the routine.
Routine Steps(Log& log, std::string name) {
  log.push_back(name + " start");
  co_await nextFrame();
  log.push_back(name + " frame");
  co_await seconds(0.3f);
  log.push_back(name + " after 0.3 s");
}

TEST(FrameScheduler, ARoutineRunsItsFirstStepAtOnceAndTheRestFrameByFrame) {
  FrameScheduler scheduler;
  Log log;
  const RoutineId id = scheduler.Start(Steps(log, "a"));
  EXPECT_EQ(log, Log{"a start"});
  scheduler.Advance(0.1f);
  EXPECT_EQ(log.back(), "a frame");
  // The 0.3 s wait began during the previous frame, whose own time does not count towards it.
  // These two frames bring it to 0.2 s.
  scheduler.Advance(0.1f);
  scheduler.Advance(0.1f);
  EXPECT_EQ(log.size(), 2u);
  EXPECT_TRUE(scheduler.IsRunning(id));
  scheduler.Advance(0.1f);  // 0.1 s frames sum to 0.3 s at the third frame after the wait began
  EXPECT_EQ(log.back(), "a after 0.3 s");
  EXPECT_FALSE(scheduler.IsRunning(id));
}

TEST(FrameScheduler, EachWaitGivesBackTheFrameTimeOfTheFrameThatEndedIt) {
  FrameScheduler scheduler;
  std::vector<float> slide;  // a 0.15 s move slide, as the board view runs it
  // The vector is passed as an argument instead of captured: captures live in the lambda object,
  // which is gone after this statement, while the coroutine holds its parameters itself.
  scheduler.Start([](std::vector<float>& slide) -> Routine {
    for (float t = 0; t <= 1;) {
      t += co_await nextFrame() / 0.15f;
      slide.push_back(std::min(t, 1.0f));
    }
  }(slide));
  // The steps are 1/3, 2/3 and then 2/3 + 0.1/0.15 = 4/3, which is capped to 1 and ends the loop.
  // The fourth frame therefore adds no entry.
  for (const float frame : {0.05f, 0.05f, 0.1f, 0.1f}) scheduler.Advance(frame);
  ASSERT_EQ(slide.size(), 3u);
  EXPECT_NEAR(slide[0], 1.0f / 3, 1e-6);
  EXPECT_NEAR(slide[1], 2.0f / 3, 1e-6);
  EXPECT_EQ(slide[2], 1.0f);
}

TEST(FrameScheduler, RoutinesStepInTheOrderTheyWereStarted) {
  FrameScheduler scheduler;
  Log log;
  scheduler.Start(Steps(log, "a"));
  scheduler.Start(Steps(log, "b"));
  // One frame ends a single wait even when it is long: 0.5 s covers the frame wait but leaves the
  // 0.3 s wait, which starts now, to the next Advance.
  scheduler.Advance(0.5f);
  scheduler.Advance(0.5f);
  EXPECT_EQ(log, (Log{"a start", "b start", "a frame", "b frame", "a after 0.3 s", "b after 0.3 s"}));
}

TEST(FrameScheduler, WaitingUntilAConditionChecksItOncePerFrame) {
  FrameScheduler scheduler;
  bool open = true;  // true already: the wait still lasts until the next frame
  int checks = 0;
  bool passed = false;
  scheduler.Start([](bool& open, int& checks, bool& passed) -> Routine {
    co_await until([&] {
      ++checks;
      return open;
    });
    passed = true;
  }(open, checks, passed));
  // Starting to wait does not test the condition; the first check comes with the first frame.
  EXPECT_EQ(checks, 0);
  open = false;
  scheduler.Advance(0.016f);
  scheduler.Advance(0.016f);
  EXPECT_FALSE(passed);
  open = true;
  scheduler.Advance(0.016f);
  EXPECT_TRUE(passed);
  EXPECT_EQ(checks, 3);
}

TEST(FrameScheduler, ADelayedCallRunsOnceAtTheFirstFrameItIsDue) {
  FrameScheduler scheduler;
  std::vector<int> calls;
  scheduler.InvokeAfter(1.0f, [&] { calls.push_back(1); });
  // Added second but due first. Even a delay of zero waits for a frame, so nothing has run before
  // Advance.
  scheduler.InvokeAfter(0.0f, [&] { calls.push_back(0); });
  EXPECT_TRUE(calls.empty());
  scheduler.Advance(0.25f);
  EXPECT_EQ(calls, std::vector<int>{0});
  // Three more quarters make exactly 1.0 s, as 0.25 has no rounding error in binary, so the call
  // is due on the fourth frame.
  for (int frame = 0; frame < 3; ++frame) scheduler.Advance(0.25f);
  EXPECT_EQ(calls, (std::vector<int>{0, 1}));
  scheduler.Advance(5.0f);
  EXPECT_EQ(calls.size(), 2u);
}

TEST(FrameScheduler, StoppedRoutinesNeverStepAgainAndReleaseTheirLocals) {
  FrameScheduler scheduler;
  Log log;
  const auto held = std::make_shared<int>(0);  // stands for whatever a routine's locals hold on to
  // Owners are told apart by address, not by value: both of these hold 0.
  const int owner = 0;
  const int otherOwner = 0;
  const RoutineId a = scheduler.Start(Steps(log, "a"), &owner);
  scheduler.Start([]([[maybe_unused]] std::shared_ptr<int> copy) -> Routine {
    for (;;) co_await nextFrame();
  }(held), &owner);
  EXPECT_EQ(held.use_count(), 2);
  scheduler.Start(Steps(log, "c"), &otherOwner);
  const RoutineId call = scheduler.InvokeAfter(0.1f, [&] { log.push_back("called"); });

  scheduler.Stop(a);
  scheduler.Stop(call);
  scheduler.StopAll(&owner);
  // The count falls back to 1 without a further Advance, so StopAll destroys the waiting coroutine
  // and its copy at once.
  EXPECT_EQ(held.use_count(), 1);
  scheduler.Advance(1.0f);
  scheduler.Advance(1.0f);
  EXPECT_EQ(log, (Log{"a start", "c start", "c frame", "c after 0.3 s"}));
}

TEST(FrameScheduler, ARoutineMayStopItselfOrStartAnother) {
  FrameScheduler scheduler;
  Log log;
  RoutineId self = 0;
  // The id is passed by reference because Start returns it after the first step has run. That step
  // ends at the wait below, so self is set before it is used.
  self = scheduler.Start([](FrameScheduler& scheduler, RoutineId& self, Log& log) -> Routine {
    co_await nextFrame();
    scheduler.Start(Steps(log, "child"));
    // Stopping the routine that is running lets it finish the current step; it is just not resumed
    // at its next wait.
    scheduler.Stop(self);
    log.push_back("rest of the step");
    co_await nextFrame();
    log.push_back("never");
  }(scheduler, self, log));
  scheduler.Advance(0.1f);
  EXPECT_EQ(log, (Log{"child start", "rest of the step"}));
  scheduler.Advance(0.1f);  // the child started during the last frame steps now, the parent never
  EXPECT_EQ(log, (Log{"child start", "rest of the step", "child frame"}));
  EXPECT_FALSE(scheduler.IsRunning(self));
}

}  // namespace

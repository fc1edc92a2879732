#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/time/routine.h"

namespace Platform {

using RoutineId = std::uint64_t;

// Runs per-frame routines and delayed calls on the main thread, advanced by frame time, so a test
// steps them frame by frame. Routines run in the order they were started. A routine started from
// inside another runs its first step at once and its next one in the following frame. Each routine
// may name an owner (the component that started it), so the owner can stop all of its routines when
// it is disabled.
class FrameScheduler {
 public:
  FrameScheduler() = default;
  FrameScheduler(const FrameScheduler&) = delete;
  FrameScheduler& operator=(const FrameScheduler&) = delete;

  // Runs the routine's first step now (its frame time is 0 until the first wait ends).
  RoutineId Start(Routine routine, const void* owner = nullptr);
  // Calls `call` once, at the first frame by which `delaySeconds` of frame time have passed.
  RoutineId InvokeAfter(float delaySeconds, std::function<void()> call, const void* owner = nullptr);

  // A stopped routine never runs another step; one that stops itself ends at its next wait.
  void Stop(RoutineId id);
  void StopAll(const void* owner);
  bool IsRunning(RoutineId id) const;

  // One frame: every routine whose wait is over runs its next step.
  void Advance(float deltaSeconds);

 private:
  struct Entry {
    RoutineId id;
    const void* owner;
    Routine routine;
    float secondsWaited = 0;
    bool stopped = false;
    bool stepping = false;
  };

  bool WaitIsOver(Entry& entry, float deltaSeconds);
  void Step(Entry& entry, float deltaSeconds);
  void StopEntry(Entry& entry);
  void RemoveFinished();

  std::vector<std::unique_ptr<Entry>> entries_;
  RoutineId lastId_ = 0;
  int advancing_ = 0;
};

}  // namespace Platform

#include "platform/time/frame_scheduler.h"

#include <algorithm>

namespace Platform {
namespace {

// Frame times summed in floating point rarely land exactly on a wait's length; a wait that is over
// but for rounding counts as over, so 0.1 s frames end a 0.3 s wait at the third frame.
constexpr float kWaitTolerance = 1e-5f;

Routine CallAfter(float delaySeconds, std::function<void()> call) {
  co_await seconds(delaySeconds);
  call();
}

// Keeps the stepping flag true only while the step runs, even when the step throws.
class SteppingScope {
 public:
  explicit SteppingScope(bool& flag) : flag_(flag) { flag_ = true; }
  ~SteppingScope() { flag_ = false; }
  SteppingScope(const SteppingScope&) = delete;
  SteppingScope& operator=(const SteppingScope&) = delete;

 private:
  bool& flag_;
};

}  // namespace

RoutineId FrameScheduler::Start(Routine routine, const void* owner) {
  entries_.push_back(std::make_unique<Entry>(Entry{++lastId_, owner, std::move(routine)}));
  const RoutineId id = lastId_;
  Entry& entry = *entries_.back();  // stable: entries are held by pointer
  Step(entry, 0.0f);
  if (advancing_ == 0) RemoveFinished();
  return id;
}

RoutineId FrameScheduler::InvokeAfter(float delaySeconds, std::function<void()> call, const void* owner) {
  return Start(CallAfter(delaySeconds, std::move(call)), owner);
}

void FrameScheduler::Stop(RoutineId id) {
  for (const auto& entry : entries_)
    if (entry->id == id) StopEntry(*entry);
  if (advancing_ == 0) RemoveFinished();
}

void FrameScheduler::StopAll(const void* owner) {
  for (const auto& entry : entries_)
    if (entry->owner == owner) StopEntry(*entry);
  if (advancing_ == 0) RemoveFinished();
}

bool FrameScheduler::IsRunning(RoutineId id) const {
  return std::any_of(entries_.begin(), entries_.end(), [id](const auto& entry) {
    return entry->id == id && !entry->stopped && !entry->routine.Done();
  });
}

void FrameScheduler::Advance(float deltaSeconds) {
  ++advancing_;
  struct Leave {
    int& depth;
    ~Leave() { --depth; }
  } leave{advancing_};
  // Routines started during this frame are appended and wait for the next one.
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Entry& entry = *entries_[i];
    if (entry.stopped || entry.routine.Done()) continue;
    if (WaitIsOver(entry, deltaSeconds)) Step(entry, deltaSeconds);
  }
  if (advancing_ == 1) RemoveFinished();
}

bool FrameScheduler::WaitIsOver(Entry& entry, float deltaSeconds) {
  Routine::Wait& wait = entry.routine.CurrentWait();
  if (std::holds_alternative<NextFrameWait>(wait)) return true;
  if (const auto* timed = std::get_if<SecondsWait>(&wait)) {
    entry.secondsWaited += deltaSeconds;
    return entry.secondsWaited + kWaitTolerance >= timed->seconds;
  }
  return std::get<UntilWait>(wait).condition();
}

void FrameScheduler::Step(Entry& entry, float deltaSeconds) {
  entry.secondsWaited = 0;
  {
    SteppingScope scope(entry.stepping);
    entry.routine.Resume(deltaSeconds);
  }
  if (entry.stopped) entry.routine.Reset();  // it stopped itself during the step
}

void FrameScheduler::StopEntry(Entry& entry) {
  entry.stopped = true;
  if (!entry.stepping) entry.routine.Reset();
}

void FrameScheduler::RemoveFinished() {
  // An entry whose step is still on the stack (it started a routine, which got here) stays for now.
  std::erase_if(entries_, [](const auto& entry) {
    return !entry->stepping && (entry->stopped || entry->routine.Done());
  });
}

}  // namespace Platform

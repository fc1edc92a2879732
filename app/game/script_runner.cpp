/*
 * Plays the parsed steps against the running game, one call of BeforeFrame per frame. A step's
 * function queues input or sets a wait and returns at once; later calls work that off before the
 * next step begins. Steps that leave nothing pending follow one another within the same call.
 */
#include "script_runner.h"

#include <stdexcept>

#include "script_steps.h"

namespace Zelvar {
namespace {

using Runtime::InputEvent;

// A wait that is over but for rounding counts as over.
constexpr float kTolerance = 1e-5f;
// A computer move takes a second of search at most; ten is a computer that never moves.
constexpr float kLongestComputerWait = 10.0f;

}  // namespace

ScriptRunner::ScriptRunner(std::vector<ScriptStep> steps, Runtime::Input& input, ScriptTarget& target)
    : steps_(std::move(steps)), input_(input), target_(target) {}

ScriptRunner::Status ScriptRunner::BeforeFrame(float frameSeconds) {
  // A failure or a quit is final: later calls give the same status and play nothing.
  if (!failure_.empty()) return Status::Failed;
  if (quit_) return Status::Quit;
  for (;;) {
    // Queued input goes first, one entry per frame, so the step after a tap begins only when the
    // frames of its press and release have passed.
    if (!frames_.empty()) {
      for (InputEvent& event : frames_.front()) input_.Push(std::move(event));
      frames_.pop_front();
      return Status::Running;
    }
    if (framesLeft_ > 0) {
      --framesLeft_;
      return Status::Running;
    }
    // A wait of 0.5 s at 0.1 s a frame takes five frames; the tolerance keeps a rounding remainder
    // from adding a sixth. Time beyond the end is not carried into the next wait.
    if (secondsLeft_ > kTolerance) {
      secondsLeft_ -= frameSeconds;
      return Status::Running;
    }
    if (waitingForComputer_) {
      if (target_.ComputerToMove()) {
        if (computerWaited_ >= kLongestComputerWait) {
          Fail(*waitingForComputer_, "the computer is still to move after 10 s");
          return Status::Failed;
        }
        computerWaited_ += frameSeconds;
        return Status::Running;
      }
      waitingForComputer_ = nullptr;
    }
    if (next_ >= steps_.size()) return Status::Finished;
    const ScriptStep& step = steps_[next_++];
    if (!Begin(step)) return Status::Failed;
    if (quit_) return Status::Quit;
  }
}

bool ScriptRunner::Fail(const ScriptStep& step, const std::string& seen) {
  failure_ = "script line " + std::to_string(step.line) + ": " + step.verb + (step.text.empty() ? "" : " " + step.text) +
             ": " + seen;
  return false;
}

void ScriptRunner::WaitForComputer(const ScriptStep& step) {
  // The pointer stays valid because steps_ is not changed after construction.
  waitingForComputer_ = &step;
  computerWaited_ = 0.0f;
}

bool ScriptRunner::Begin(const ScriptStep& step) {
  try {
    return step.kind->begin(*this, step);
  } catch (const std::logic_error&) {
    return Fail(step, "not a number");
  }
}

}  // namespace Zelvar

#pragma once
#include <chrono>
#include <functional>
#include <optional>

namespace Runtime {

// Calls `step` once a frame until it returns false, then `end`. On the desktop that is a loop on
// the calling thread which, given a shortest frame, sleeps out what is left of each one. In the
// browser the page's animation frames call `step` and the main thread never blocks or sleeps: the
// call does not return, and the caller's stack is gone once the first frame runs, so the two
// functions must own (or share) all they use; `minimumFrame` is left to the display's refresh.
void DriveFrames(std::function<bool()> step, std::function<void()> end,
                 std::optional<std::chrono::duration<float>> minimumFrame);

}  // namespace Runtime

/*
 * Runs the frames in a blocking loop; the step that returns false is followed by `end` at once,
 * without a sleep.
 */
#include <thread>

#include "runtime/sdl/frame_driver.h"

namespace Runtime {

void DriveFrames(std::function<bool()> step, std::function<void()> end,
                 std::optional<std::chrono::duration<float>> minimumFrame) {
  for (;;) {
    const auto begun = std::chrono::steady_clock::now();
    if (!step()) break;
    // Measured from the frame's start: a 10 ms step under a 16 ms minimum sleeps about 6.
    if (minimumFrame)
      std::this_thread::sleep_until(begun + std::chrono::duration_cast<std::chrono::steady_clock::duration>(*minimumFrame));
  }
  end();
}

}  // namespace Runtime

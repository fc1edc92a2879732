#include <emscripten.h>

#include "runtime/sdl/frame_driver.h"

namespace Runtime {
namespace {

struct Frames {
  std::function<bool()> step;
  std::function<void()> end;
};

void RunOneFrame(void* argument) {
  Frames& frames = *static_cast<Frames*>(argument);
  const double begun = emscripten_get_now();
  const bool going = frames.step();
  // The page's figures (the first drawn frame, the time each frame's work takes) come from here.
  EM_ASM({ if (Module.onZelvarFrame) Module.onZelvarFrame($0); }, emscripten_get_now() - begun);
  if (going) return;
  emscripten_cancel_main_loop();
  frames.end();
}

}  // namespace

void DriveFrames(std::function<bool()> step, std::function<void()> end,
                 std::optional<std::chrono::duration<float>>) {
  // As long as the page: emscripten_set_main_loop unwinds the stack, the loop goes on.
  static Frames frames;
  frames = {std::move(step), std::move(end)};
  // 0 frames a second: the browser's requestAnimationFrame paces the loop.
  emscripten_set_main_loop_arg(RunOneFrame, &frames, 0, true);
}

}  // namespace Runtime

#include <emscripten.h>

#include "runtime/sdl/frame_driver.h"

namespace Runtime {
namespace {

struct Frames {
  const std::function<bool()>* step;
  const std::function<void()>* end;
};

void RunOneFrame(void* argument) {
  const Frames& frames = *static_cast<const Frames*>(argument);
  const double begun = emscripten_get_now();
  const bool going = (*frames.step)();
  // The page's figures (the first drawn frame, the time each frame's work takes) come from here.
  EM_ASM({ if (Module.onZelvarFrame) Module.onZelvarFrame($0); }, emscripten_get_now() - begun);
  if (going) return;
  emscripten_cancel_main_loop();
  (*frames.end)();
}

}  // namespace

void DriveFrames(const std::function<bool()>& step, const std::function<void()>& end,
                 std::optional<std::chrono::duration<float>>) {
  // Lives as long as the page: this call never returns, so neither do the functions it points at.
  static Frames frames;
  frames = {&step, &end};
  // 0 frames a second: the browser's requestAnimationFrame paces the loop.
  emscripten_set_main_loop_arg(RunOneFrame, &frames, 0, true);
}

}  // namespace Runtime

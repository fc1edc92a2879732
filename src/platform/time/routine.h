#pragma once
#include <coroutine>
#include <functional>
#include <type_traits>
#include <utility>
#include <variant>

namespace Platform {

// What a routine waits for between two of its steps. Every wait lasts at least until the next frame.
struct NextFrameWait {};
struct SecondsWait {
  float seconds;
};
struct UntilWait {
  std::function<bool()> condition;
};

inline NextFrameWait nextFrame() { return {}; }
// Frame time, summed from the frame after the wait began.
inline SecondsWait seconds(float duration) { return {duration}; }
// Tested once per frame, from the next frame on.
inline UntilWait until(std::function<bool()> condition) { return {std::move(condition)}; }

// A per-frame routine: a coroutine that runs on the main thread, one step per resumption, and waits
// in between with `co_await nextFrame()`, `co_await seconds(0.3f)` or `co_await until(predicate)`.
// Each wait gives back the frame time of the frame that ended it: `t += co_await nextFrame() / 0.15f`.
// A FrameScheduler runs it; nothing else can be awaited inside one, so every routine stays in step
// with the frame loop. An exception that escapes a routine leaves through FrameScheduler::Advance.
class Routine {
 public:
  using Wait = std::variant<NextFrameWait, SecondsWait, UntilWait>;

  struct promise_type {
    Wait wait;
    float frameTime = 0;

    // Every wait suspends; resuming hands the routine the frame time of the frame that resumed it.
    struct Resumption {
      promise_type& promise;
      bool await_ready() const noexcept { return false; }
      void await_suspend(std::coroutine_handle<>) const noexcept {}
      float await_resume() const noexcept { return promise.frameTime; }
    };

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }

    template <typename W>
      requires std::is_constructible_v<Wait, W>
    Resumption await_transform(W next) {
      wait = std::move(next);
      return {*this};
    }
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ~Routine() { Reset(); }

  bool Done() const { return !handle_ || handle_.done(); }
  // Runs the next step, up to the next wait or to the end, in a frame that took `frameTime` seconds.
  void Resume(float frameTime) {
    handle_.promise().frameTime = frameTime;
    handle_.resume();
  }
  Wait& CurrentWait() { return handle_.promise().wait; }
  // Ends the routine where it waits; its locals are destroyed now.
  void Reset() {
    if (handle_) std::exchange(handle_, {}).destroy();
  }

 private:
  explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}
  std::coroutine_handle<promise_type> handle_;
};

}  // namespace Platform

#include "players/one_shot_delay.h"

#include <utility>

namespace Chess::Game {

OneShotDelay::OneShotDelay(std::chrono::milliseconds delay, std::function<void()> continuation)
    : thread([this, delay, continuation = std::move(continuation)] { Wait(delay, continuation); }) {}

OneShotDelay::~OneShotDelay() {
  Cancel();
  thread.join();
}

void OneShotDelay::Cancel() {
  {
    std::lock_guard lock(mutex);
    cancelled = true;
  }
  wake.notify_all();
}

bool OneShotDelay::IsCancelled() const {
  std::lock_guard lock(mutex);
  return cancelled;
}

void OneShotDelay::Wait(std::chrono::milliseconds delay, const std::function<void()>& continuation) {
  {
    std::unique_lock lock(mutex);
    if (wake.wait_for(lock, delay, [this] { return cancelled; })) return;
  }
  continuation();
}

}  // namespace Chess::Game

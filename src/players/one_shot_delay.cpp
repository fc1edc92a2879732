/*
 * Waits on its own thread for either the delay or a cancellation, and runs the continuation only
 * after the full delay.
 */
#include "players/one_shot_delay.h"

#include <utility>

namespace Chess::Game {

OneShotDelay::OneShotDelay(std::chrono::milliseconds delay, std::function<void()> continuation)
    : OneShotDelay(delay, std::make_shared<CancellationSource>(), std::move(continuation)) {}

OneShotDelay::OneShotDelay(std::chrono::milliseconds delay, std::shared_ptr<CancellationSource> source,
                           std::function<void()> continuation)
    : source(std::move(source)), thread([this, delay, continuation = std::move(continuation)] {
        if (!this->source->WaitForCancellation(delay)) continuation();
      }) {}

OneShotDelay::~OneShotDelay() {
  // Must precede the join, or destruction would sit out the remaining delay and let the
  // continuation run.
  Cancel();
  thread.join();
}

}  // namespace Chess::Game

/*
 * Guards a flag with a mutex and signals its change, so a timed wait can end early.
 */
#include "players/cancellation_source.h"

namespace Chess::Game {

void CancellationSource::Cancel() {
  {
    std::lock_guard lock(mutex);
    cancelled = true;
  }
  cancelledSignal.notify_all();
}

bool CancellationSource::IsCancelled() const {
  std::lock_guard lock(mutex);
  return cancelled;
}

bool CancellationSource::WaitForCancellation(std::chrono::milliseconds timeout) const {
  std::unique_lock lock(mutex);
  // The predicate ignores spurious wakes and returns at once if already cancelled.
  return cancelledSignal.wait_for(lock, timeout, [this] { return cancelled; });
}

}  // namespace Chess::Game

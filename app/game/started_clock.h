#pragma once
#include <chrono>

#include "platform/time/device_clock.h"

namespace Zelvar {

// The device clock of a run started with --date: the given time at start, then running on.
class StartedClock final : public Platform::DeviceClock {
 public:
  explicit StartedClock(Platform::DateTime start) : start_(start), started_(std::chrono::steady_clock::now()) {}
  Platform::DateTime Now() const override {
    return start_ +
           std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - started_);
  }

 private:
  Platform::DateTime start_;
  std::chrono::steady_clock::time_point started_;
};

}  // namespace Zelvar

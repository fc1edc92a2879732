#pragma once
#include "platform/time/device_clock.h"

namespace Platform::Fakes {

// A clock that shows what the test sets.
class FixedDeviceClock final : public DeviceClock {
 public:
  explicit FixedDeviceClock(DateTime now) : now_(now) {}
  DateTime Now() const override { return now_; }
  void Set(DateTime now) { now_ = now; }
  void Advance(std::chrono::seconds by) { now_ += by; }

 private:
  DateTime now_;
};

}  // namespace Platform::Fakes

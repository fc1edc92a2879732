#pragma once
#include "platform/time/date_time.h"

namespace Platform {

// The device's date and time. Game code asks this rather than the system, so tests can fix the day.
class DeviceClock {
 public:
  virtual ~DeviceClock() = default;
  virtual DateTime Now() const = 0;
};

}  // namespace Platform

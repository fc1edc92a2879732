#pragma once
#include "platform/time/device_clock.h"

namespace Platform {

// The local wall-clock time of the machine.
class SystemDeviceClock final : public DeviceClock {
 public:
  DateTime Now() const override;
};

}  // namespace Platform

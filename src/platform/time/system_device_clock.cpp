/*
 * Turns the system clock's reading into the machine's local time, in whole seconds.
 */
#include <ctime>

#include "platform/time/system_device_clock.h"

namespace Platform {

DateTime SystemDeviceClock::Now() const {
  using namespace std::chrono;
  const std::time_t now = system_clock::to_time_t(system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  // `tm` counts years from 1900 and months from 0: 126 and 11 give December 2026.
  const year_month_day date{year{local.tm_year + 1900}, month{static_cast<unsigned>(local.tm_mon + 1)},
                            day{static_cast<unsigned>(local.tm_mday)}};
  return local_days{date} + hours{local.tm_hour} + minutes{local.tm_min} + seconds{local.tm_sec};
}

}  // namespace Platform

/*
 * Converts local times to and from a fixed 19-character text and cuts a time back to its midnight.
 * Parsing checks length and separators first, then digits, then calendar and clock ranges, each
 * stage relying on the one before.
 */
#include "platform/time/date_time.h"

#include <cstdio>

namespace Platform {
namespace {

// Reads exactly `width` decimal digits at `position`.
std::optional<int> Digits(std::string_view text, std::size_t position, std::size_t width) {
  // Does no bounds check of its own, so the caller must have checked that `position + width` lies
  // within the text.
  int value = 0;
  for (std::size_t i = position; i < position + width; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

}  // namespace

std::string FormatDateTime(DateTime value) {
  using namespace std::chrono;
  // Rounds towards the earlier day, so the time of day is never negative: one second before 1970
  // gives 1969-12-31 and 23:59:59.
  const local_days day = floor<days>(value);
  const year_month_day date{day};
  const hh_mm_ss time{value - day};
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02uT%02d:%02d:%02d", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                static_cast<int>(time.seconds().count()));
  return buffer;
}

std::optional<DateTime> ParseDateTime(std::string_view text) {
  using namespace std::chrono;
  constexpr std::string_view shape = "0000-00-00T00:00:00";
  if (text.size() != shape.size()) return std::nullopt;
  // A '0' in the shape marks a digit's place, left for Digits to check.
  for (std::size_t i = 0; i < shape.size(); ++i)
    if (shape[i] != '0' && text[i] != shape[i]) return std::nullopt;
  const auto y = Digits(text, 0, 4), mo = Digits(text, 5, 2), d = Digits(text, 8, 2);
  const auto h = Digits(text, 11, 2), mi = Digits(text, 14, 2), s = Digits(text, 17, 2);
  if (!y || !mo || !d || !h || !mi || !s) return std::nullopt;
  const year_month_day date{year{*y}, month{static_cast<unsigned>(*mo)}, day{static_cast<unsigned>(*d)}};
  // Digits alone would let 2023-02-29 or 24:00:00 through.
  if (!date.ok() || *h > 23 || *mi > 59 || *s > 59) return std::nullopt;
  return local_days{date} + hours{*h} + minutes{*mi} + seconds{*s};
}

DateTime StartOfDay(DateTime value) { return std::chrono::floor<std::chrono::days>(value); }

}  // namespace Platform

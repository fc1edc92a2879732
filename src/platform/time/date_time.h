#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// A wall-clock date and time on the device, to the second, with no time zone attached: the game
// reasons in local days ("today at 00:00", "06:00 two days later"), as the player sees them.
using DateTime = std::chrono::local_seconds;

// The earliest representable value, which records use for "never".
inline constexpr DateTime kMinDateTime{std::chrono::local_days{std::chrono::year{1} / 1 / 1}};

// "2026-12-23T06:00:00": the text form used in stored records and files.
std::string FormatDateTime(DateTime value);
// Accepts exactly the form FormatDateTime writes; nothing otherwise.
std::optional<DateTime> ParseDateTime(std::string_view text);

// Midnight at the start of the value's day.
DateTime StartOfDay(DateTime value);

}  // namespace Platform

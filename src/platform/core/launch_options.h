#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Platform {

// The data of the notification the app was opened from, given on the desktop as
// "--notification-data <text>" (or "--notification-data=<text>"); nothing without that option.
std::optional<std::string> NotificationDataFromArguments(std::span<const std::string_view> arguments);

}  // namespace Platform

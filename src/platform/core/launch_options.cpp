/*
 * Scans the arguments in order, and the first occurrence of the option decides the result.
 */
#include "platform/core/launch_options.h"

#include "platform/core/log.h"

namespace Platform {

std::optional<std::string> NotificationDataFromArguments(std::span<const std::string_view> arguments) {
  constexpr std::string_view option = "--notification-data";
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (argument == option) {
      // The next argument is taken as it stands, even if it looks like another option.
      if (i + 1 < arguments.size()) return std::string(arguments[i + 1]);
      Log("--notification-data needs a value; ignored");
      return std::nullopt;
    }
    // Requiring '=' right after the name rejects longer options that merely begin with it;
    // "--notification-data=" gives an empty text, not nullopt.
    if (argument.starts_with(option) && argument.size() > option.size() && argument[option.size()] == '=')
      return std::string(argument.substr(option.size() + 1));
  }
  return std::nullopt;
}

}  // namespace Platform

#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/process_launcher.h"

namespace Platform {

// The program's path when `name` is found on the search path (a name with a slash is taken as is).
std::optional<std::filesystem::path> FindExecutable(std::string_view name, std::string_view searchPath);
// The same, on the process's PATH.
std::optional<std::filesystem::path> FindExecutable(std::string_view name);

// Runs the program with exactly the given argument vector, never through a shell, so no text taken
// from data can become a command. The program runs detached: it is not waited for and leaves no
// zombie process behind.
class DetachedProcessLauncher final : public ProcessLauncher {
 public:
  bool Launch(const std::vector<std::string>& arguments) override;
};

}  // namespace Platform

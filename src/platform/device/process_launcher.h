#pragma once
#include <string>
#include <vector>

namespace Platform {

// Starts helper programs of the desktop (notify-send, xdg-open).
class ProcessLauncher {
 public:
  virtual ~ProcessLauncher() = default;
  // arguments[0] names the program. Returns whether it was started.
  virtual bool Launch(const std::vector<std::string>& arguments) = 0;
};

}  // namespace Platform

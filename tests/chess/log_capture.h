#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/log.h"

namespace ChessTest {

// Collects the developer-log lines written while it lives, and restores the previous sink after.
class LogCapture {
 public:
  LogCapture()
      : previous(Platform::SetLogSink([this](std::string_view line) { lines.emplace_back(line); })) {}
  ~LogCapture() { Platform::SetLogSink(std::move(previous)); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // Written under the log's own lock; read once the writing threads are done.
  std::vector<std::string> lines;

 private:
  Platform::LogSink previous;
};

}  // namespace ChessTest

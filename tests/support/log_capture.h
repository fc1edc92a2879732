/*
 * Puts in a log sink that copies each line it receives, and gives the previous sink back on
 * destruction, so nested captures must end in reverse order.
 */
#pragma once
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/log.h"

// Collects the log lines written while it lives.
class LogCapture {
 public:
  LogCapture() {
    previous_ = Platform::SetLogSink([this](std::string_view line) { lines_.emplace_back(line); });
  }
  ~LogCapture() { Platform::SetLogSink(std::move(previous_)); }
  // The sink holds this object's address: a copy would receive no lines.
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<std::string>& Lines() const { return lines_; }
  bool Contains(std::string_view fragment) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const std::string& line) { return line.find(fragment) != std::string::npos; });
  }

 private:
  Platform::LogSink previous_;
  std::vector<std::string> lines_;
};

#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace Platform {

// The developer log: plain text lines. Tests install a sink to read what was logged.
void Log(std::string_view line);

using LogSink = std::function<void(std::string_view)>;
// Replaces the destination of log lines (nullptr restores standard error). Returns the old sink.
LogSink SetLogSink(LogSink sink);

}  // namespace Platform

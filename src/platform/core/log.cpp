/*
 * Sends each line to the installed sink or else to standard error, with one mutex guarding both
 * use and replacement of the sink.
 */
#include "platform/core/log.h"

#include <cstdio>
#include <mutex>

namespace Platform {
namespace {

std::mutex& SinkMutex() {
  static std::mutex mutex;
  return mutex;
}

LogSink& CurrentSink() {
  static LogSink sink;
  return sink;
}

}  // namespace

void Log(std::string_view line) {
  std::lock_guard lock(SinkMutex());
  if (CurrentSink()) {
    // The sink runs under the lock, so it must not call Log or SetLogSink itself.
    CurrentSink()(line);
    return;
  }
  std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

LogSink SetLogSink(LogSink sink) {
  std::lock_guard lock(SinkMutex());
  LogSink old = std::move(CurrentSink());
  CurrentSink() = std::move(sink);
  return old;
}

}  // namespace Platform

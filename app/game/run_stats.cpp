/*
 * Measures a run and prints its figures. The frame loop brackets its work with FrameBegins and
 * FrameEnds, which must run on the same thread because the CPU clock they read is the calling
 * thread's own; Print sorts a copy of the collected times.
 */
#include "run_stats.h"

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>

namespace Zelvar {
namespace {

// Set during static initialisation, so the start-up work in main counts towards the first frame.
const std::chrono::steady_clock::time_point processStart = std::chrono::steady_clock::now();

// Time spent asleep or on other threads does not count.
double ThreadCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

std::string Ms(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

}  // namespace

std::chrono::steady_clock::time_point RunStats::ProcessStart() { return processStart; }

void RunStats::FrameBegins() { frameStartCpuMs_ = ThreadCpuMs(); }

void RunStats::FrameEnds(bool searching) {
  const double spent = ThreadCpuMs() - frameStartCpuMs_;
  frameCpuMs_.push_back(spent);
  if (searching) maxWhileSearchingMs_ = std::max(maxWhileSearchingMs_, spent);
}

void RunStats::FramePresented() {
  // Negative means not yet set; later frames leave the first figure alone.
  if (firstFrameMs_ >= 0) return;
  firstFrameMs_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - processStart).count();
}

void RunStats::Print(std::ostream& out) const {
  std::vector<double> sorted = frameCpuMs_;
  std::sort(sorted.begin(), sorted.end());
  auto at = [&sorted](double fraction) {
    if (sorted.empty()) return 0.0;
    // With 5 frames, 0.5 gives 2.5, cut to index 2, the middle one.
    return sorted[std::min(sorted.size() - 1, static_cast<std::size_t>(fraction * static_cast<double>(sorted.size())))];
  };
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  out << "first frame: " << Ms(std::max(firstFrameMs_, 0.0)) << " ms\n";
  out << "frame cpu: median " << Ms(at(0.5)) << " ms, p99 " << Ms(at(0.99)) << " ms, max "
      << Ms(sorted.empty() ? 0.0 : sorted.back()) << " ms, max while searching " << Ms(maxWhileSearchingMs_) << " ms\n";
  // Linux gives ru_maxrss in kilobytes, hence the 1024.
  out << "peak memory: " << Ms(static_cast<double>(usage.ru_maxrss) / 1024.0) << " MB\n";
}

}  // namespace Zelvar

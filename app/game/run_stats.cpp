/*
 * Measures each pass of the main loop by wall clock and by the calling thread's CPU clock, and
 * prints a summary at the end. FrameBegins stores both starting readings and FrameEnds takes the
 * differences, so they must be called in pairs on the same thread. Durations are kept one by one,
 * because the median and the 99th percentile need the sorted list.
 */
#include "run_stats.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>

namespace Zelvar {
namespace {

const std::chrono::steady_clock::time_point processStart = std::chrono::steady_clock::now();

double ThreadCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double MsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

std::string Ms(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

// This process's own peak resident set. getrusage's maximum is carried over an exec from the
// launching process, so a game started from a large process would report that one's peak.
double PeakResidentMb() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == "VmHWM:") {
      double kilobytes = 0;
      status >> kilobytes;
      return kilobytes / 1024.0;
    }
    // Drops the rest of a line whose key is not wanted, so the next read starts at a key again.
    status.ignore(1 << 12, '\n');
  }
  return 0;
}

}  // namespace

std::chrono::steady_clock::time_point RunStats::ProcessStart() { return processStart; }

void RunStats::FrameBegins() {
  frameStart_ = std::chrono::steady_clock::now();
  frameStartCpuMs_ = ThreadCpuMs();
}

void RunStats::FrameEnds(bool searching, bool screenshot) {
  const double cpuMs = ThreadCpuMs() - frameStartCpuMs_;
  const double wallMs = MsSince(frameStart_);
  // A negative value means that no frame has ended yet. The first one sets the start-up time and
  // leaves before the lists, even if it saved a screenshot.
  if (firstFrameMs_ < 0) {
    firstFrameMs_ = MsSince(processStart);
    return;
  }
  if (screenshot) {
    ++screenshotFrames_;
    return;
  }
  // Both lists grow together, which lets Print take the frame count from either.
  for (auto [figures, spent] : {std::pair{&wall_, wallMs}, std::pair{&cpu_, cpuMs}}) {
    figures->all.push_back(spent);
    if (searching) figures->maxWhileSearching = std::max(figures->maxWhileSearching, spent);
  }
}

void RunStats::Print(std::ostream& out) const {
  auto line = [&out](const char* name, const Figures& figures) {
    std::vector<double> sorted = figures.all;
    std::sort(sorted.begin(), sorted.end());
    auto at = [&sorted](double fraction) {
      if (sorted.empty()) return 0.0;
      // Takes the sample at the truncated index: of 10 frames, 0.5 picks index 5 and 0.99 picks
      // index 9, the largest. The minimum keeps a fraction of 1 inside the list.
      return sorted[std::min(sorted.size() - 1, static_cast<std::size_t>(fraction * static_cast<double>(sorted.size())))];
    };
    out << name << ": median " << Ms(at(0.5)) << " ms, p99 " << Ms(at(0.99)) << " ms, max "
        << Ms(sorted.empty() ? 0.0 : sorted.back()) << " ms, max while searching " << Ms(figures.maxWhileSearching)
        << " ms\n";
  };
  // If no frame has ended, the starting -1 is printed as 0.00.
  out << "first frame: " << Ms(std::max(firstFrameMs_, 0.0)) << " ms\n";
  line("frame wall", wall_);
  line("frame cpu", cpu_);
  out << "frames: " << cpu_.all.size() << " counted, " << screenshotFrames_ << " with a screenshot left out\n";
  out << "peak memory: " << Ms(PeakResidentMb()) << " MB\n";
}

}  // namespace Zelvar

#pragma once
#include <chrono>
#include <ostream>
#include <vector>

namespace Zelvar {

// The figures `--stats` prints: time from process start to the first presented frame; each frame's
// wall time and main-thread CPU time, overall and the worst while the computer searched; peak
// resident memory. A frame runs from the top of the loop to the end of its present. The first loop
// pass lays out and rasterises every screen once, which is start-up, and a frame that saves a
// screenshot does a test's work: neither counts among the frames.
class RunStats {
 public:
  void FrameBegins();
  // `searching`: a search ran on a worker during the frame; `screenshot`: the frame saved one.
  void FrameEnds(bool searching, bool screenshot);
  void Print(std::ostream& out) const;

  // When the process started, as near as the program can tell: before main, at static
  // initialisation of the program.
  static std::chrono::steady_clock::time_point ProcessStart();

 private:
  struct Figures {
    std::vector<double> all;
    double maxWhileSearching = 0;
  };

  std::chrono::steady_clock::time_point frameStart_;
  double frameStartCpuMs_ = 0;
  double firstFrameMs_ = -1;
  int screenshotFrames_ = 0;
  Figures wall_;
  Figures cpu_;
};

}  // namespace Zelvar

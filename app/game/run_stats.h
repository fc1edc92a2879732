#pragma once
#include <chrono>
#include <ostream>
#include <vector>

namespace Zelvar {

// The figures `--stats` prints: time from process start to the first presented frame, the main
// thread's CPU time per frame (overall, and the worst while the computer searched), peak resident
// memory.
class RunStats {
 public:
  void FrameBegins();
  // `searching`: a search ran on a worker during the frame.
  void FrameEnds(bool searching);
  void FramePresented();
  void Print(std::ostream& out) const;

  // When the process started, as near as the program can tell: before main, at static
  // initialisation of the program.
  static std::chrono::steady_clock::time_point ProcessStart();

 private:
  double frameStartCpuMs_ = 0;
  std::vector<double> frameCpuMs_;
  double maxWhileSearchingMs_ = 0;
  double firstFrameMs_ = -1;
};

}  // namespace Zelvar

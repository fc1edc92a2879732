#pragma once
#include <atomic>
#include <optional>
#include <string>
#include <thread>

#include "view/problem_solving.h"

namespace Chess::Game {

// The verdict on one position, proven by the exact mate solver: each length is tried from a mate in
// one upwards (so the progress line can say which), then the keys, duals and threat of the shortest.
// The proof gives up past `nodeBudget` solver nodes rather than run on for minutes.
ProblemVerdict StudyProblem(const std::string& fen, int limit, const std::atomic<bool>* stop,
                            std::atomic<int>* lengthNow, uint64_t nodeBudget);

// StudyProblem on a thread of its own, so the editor's frames go on while a mate in five is proven;
// a cancel is seen by the solver within a fraction of a millisecond.
class ProblemStudy final : public ProblemSolving {
 public:
  // A mate in five proof of a crowded position stays well under this (bench/engine/mates).
  static constexpr uint64_t defaultNodeBudget = 2'000'000'000;

  explicit ProblemStudy(uint64_t nodeBudget = defaultNodeBudget) : nodeBudget_(nodeBudget) {}
  ~ProblemStudy() override { Cancel(); }
  ProblemStudy(const ProblemStudy&) = delete;
  ProblemStudy& operator=(const ProblemStudy&) = delete;

  void Solve(const std::string& fen, int limit) override;
  bool Solving() const override { return solving_; }
  int LengthNow() const override { return lengthNow_.load(std::memory_order_relaxed); }
  std::optional<ProblemVerdict> TakeVerdict() override;
  void Cancel() override;

 private:
  uint64_t nodeBudget_;
  bool solving_ = false;
  std::atomic<bool> stop_{false};
  std::atomic<int> lengthNow_{0};
  // Set by the worker after it has written `verdict_`, with release ordering.
  std::atomic<bool> finished_{false};
  ProblemVerdict verdict_;
  std::thread worker_;
};

}  // namespace Chess::Game

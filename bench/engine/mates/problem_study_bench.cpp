// The position editor's verdict, timed as the player waits for it: StudyProblem on a position set
// up in the editor, from its first question to the verdict (the mate's length proven from a mate in
// one up, every key, the duals and the threat of a single key), over the confirmed forced mates in
// three, four and five (tests/engine/mates/forced_mates.txt), beside Debian's Stockfish reaching
// the same mate with "go mate N" in the same run. The goal: the verdict on every mate in four
// within one second and on every mate in five within five, on the machine it runs on.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench_mates.h"
#include "platform/core/log.h"
#include "puzzle/setup/problem_study.h"

namespace {

using BenchMates::BenchMate;
using BenchMates::Timing;

constexpr int kEditorLimit = 5;
constexpr int kShortestTimed = 3;
// The longest wait, ms, the editor may keep a player waiting for a mate of each length.
const std::map<int, double> kGoalMillis = {{4, 1000.0}, {5, 5000.0}};

const std::vector<BenchMate>& Mates() {
  // Only the confirmed forced mates: the catalogue's levels are the game's own, not set up.
  static const std::vector<BenchMate> mates = BenchMates::Read(ZELVAR_FORCED_MATES_FILE, ZELVAR_ASSETS_DIR, 0);
  return mates;
}

// Per mate length, the editor's and the reference engine's times.
std::map<int, std::vector<Timing>> editorTimes;
std::map<int, std::vector<Timing>> referenceTimes;

Timing TimeVerdict(const BenchMate& mate) {
  const auto start = std::chrono::steady_clock::now();
  const Chess::Game::ProblemVerdict verdict =
      Chess::Game::StudyProblem(mate.fen, kEditorLimit, nullptr, nullptr, Chess::Game::ProblemStudy::defaultNodeBudget);
  const double millis = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  const bool found = verdict.mateIn == mate.mateInMoves && verdict.keys.size() == mate.matingMoves.size();
  return {millis, found};
}

void Verdicts(benchmark::State& state, int mateInMoves, bool reference) {
  std::unique_ptr<Tools::UciEngine> stockfish;
  if (reference) {
    try {
      stockfish = std::make_unique<Tools::UciEngine>(ZELVAR_STOCKFISH);
      stockfish->Send("setoption name Threads value 1");
    } catch (const std::exception& error) {
      state.SkipWithError(error.what());
      return;
    }
  }
  for (auto _ : state) {
    std::vector<Timing>& times = (reference ? referenceTimes : editorTimes)[mateInMoves];
    times.clear();
    double total = 0;
    for (const BenchMate& mate : Mates()) {
      if (mate.mateInMoves != mateInMoves) continue;
      times.push_back(reference ? BenchMates::TimeGoMate(*stockfish, mate) : TimeVerdict(mate));
      total += times.back().millis;
    }
    state.SetIterationTime(total / 1000);
    state.counters["positions"] = static_cast<double>(times.size());
  }
}

struct Figures {
  size_t positions = 0;
  size_t found = 0;
  double median = 0;
  double worst = 0;
};

Figures FiguresOf(const std::vector<Timing>& times) {
  Figures figures;
  std::vector<double> millis;
  for (const Timing& timing : times) {
    millis.push_back(timing.millis);
    figures.found += timing.found ? 1 : 0;
  }
  figures.positions = times.size();
  figures.median = BenchMates::Percentile(millis, 0.5);
  figures.worst = millis.empty() ? 0 : *std::max_element(millis.begin(), millis.end());
  return figures;
}

// The position of the editor's slowest verdict of that length.
std::string SlowestOf(int mateInMoves) {
  const std::vector<Timing>& times = editorTimes[mateInMoves];
  const auto slowest = std::max_element(times.begin(), times.end(),
                                        [](const Timing& a, const Timing& b) { return a.millis < b.millis; });
  size_t index = 0;
  for (const BenchMate& mate : Mates()) {
    if (mate.mateInMoves != mateInMoves) continue;
    if (index++ == static_cast<size_t>(slowest - times.begin())) return mate.fen;
  }
  return "-";
}

void PrintTable() {
  std::printf("\nThe editor's verdict (length, keys, duals, threat) beside stockfish's go mate, ms\n");
  std::printf("%7s %9s | %5s %9s %9s | %9s %9s | %s\n", "mate in", "positions", "right", "median", "worst",
              "sf median", "sf worst", "goal");
  bool met = true;
  for (int mateIn = kShortestTimed; mateIn <= kEditorLimit; mateIn++) {
    const Figures editor = FiguresOf(editorTimes[mateIn]);
    const Figures reference = FiguresOf(referenceTimes[mateIn]);
    std::string goal = "-";
    if (const auto limit = kGoalMillis.find(mateIn); limit != kGoalMillis.end() && editor.positions > 0) {
      const bool reached = editor.worst <= limit->second && editor.found == editor.positions;
      met = met && reached;
      goal = std::string(reached ? "met" : "NOT met") + " (every verdict within " +
             std::to_string(static_cast<int>(limit->second)) + " ms)";
    }
    std::printf("%7d %9zu | %5zu %9.1f %9.1f | %9.1f %9.1f | %s\n", mateIn, editor.positions, editor.found,
                editor.median, editor.worst, reference.median, reference.worst, goal.c_str());
  }
  for (int mateIn = kShortestTimed; mateIn <= kEditorLimit; mateIn++)
    std::printf("slowest mate in %d: %s\n", mateIn, SlowestOf(mateIn).c_str());
  std::printf("Goal, the editor's verdict within 1 s on a mate in 4 and 5 s on a mate in 5: %s\n",
              met ? "met" : "NOT met");
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  Platform::SetLogSink([](std::string_view) {});
  for (int mateIn = kShortestTimed; mateIn <= kEditorLimit; mateIn++) {
    for (const bool reference : {false, true}) {
      const std::string name = "Verdict/mate_in:" + std::to_string(mateIn) + (reference ? "/stockfish" : "/editor");
      benchmark::RegisterBenchmark(name.c_str(), Verdicts, mateIn, reference)
          ->Iterations(1)
          ->UseManualTime()
          ->Unit(benchmark::kMillisecond);
    }
  }
  benchmark::RunSpecifiedBenchmarks();
  PrintTable();
  benchmark::Shutdown();
  return 0;
}

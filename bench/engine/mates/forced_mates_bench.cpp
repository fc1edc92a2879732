// Time to the mate on every confirmed forced mate (tests/engine/mates/forced_mates.txt), for this
// engine's search, for its exact mate solver (what "go mate" runs first) and for the reference engine,
// summed per mate distance by Google Benchmark and printed side by side (median and 90th percentile)
// at the end. --per_position adds one line per position. The goal: every mate in 1 found within 20 ms,
// so a hint there feels instant.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "chess/board.h"
#include "chess/long_algebraic.h"
#include "engine/mate_solver.h"
#include "engine/search.h"
#include "forced_mates.h"
#include "platform/core/log.h"
#include "uci_engine.h"

namespace {

using ForcedMates::ForcedMate;
using Clock = std::chrono::steady_clock;

constexpr double mateInOneGoalMillis = 20;
constexpr int maxMateInMoves = 4;

struct Timing {
  double millis = 0;
  bool found = false;
};

// The search, the exact mate solver that "go mate" uses first, and the reference engine.
enum class Engine { Zelvar, Solver, Reference };

const std::vector<ForcedMate>& AllMates() {
  static const std::vector<ForcedMate> mates = ForcedMates::Read(ZELVAR_FORCED_MATES_FILE);
  return mates;
}

// Per position (index into AllMates) and engine, filled by the benchmarks for the closing tables.
std::map<size_t, std::map<Engine, Timing>> timings;

double Millis(Clock::duration duration) { return std::chrono::duration<double, std::milli>(duration).count(); }

// From StartSearch to its return: with endlessSearchMode off it returns at the iteration that
// first reports the mate.
Timing TimeZelvar(const ForcedMate& mate) {
  Chess::Board board;
  board.LoadPosition(mate.fen);
  const Chess::AISettings settings = ForcedMates::MateSearchSettings(mate.mateInMoves);
  Chess::Search search(board, settings);
  const auto start = Clock::now();
  search.StartSearch();
  const double millis = Millis(Clock::now() - start);
  const std::string played = Chess::ToLongAlgebraic(search.bestMove);
  const bool found = search.bestEval == Chess::immediateMateScore - (2 * mate.mateInMoves - 1) &&
                     std::find(mate.matingMoves.begin(), mate.matingMoves.end(), played) != mate.matingMoves.end();
  return {millis, found};
}

// From the start of the proof to the list of mating first moves: what "go mate N" pays first.
Timing TimeSolver(const ForcedMate& mate) {
  Chess::Board board;
  board.LoadPosition(mate.fen);
  Chess::MateSolver solver;
  const auto start = Clock::now();
  const int distance = solver.MateDistance(board, mate.mateInMoves);
  const std::vector<Chess::Move> mating =
      distance > 0 ? solver.WinningMoves(board, distance) : std::vector<Chess::Move>{};
  const double millis = Millis(Clock::now() - start);
  const bool found = distance == mate.mateInMoves && !mating.empty() &&
                     std::find(mate.matingMoves.begin(), mate.matingMoves.end(),
                               Chess::ToLongAlgebraic(mating.front())) != mate.matingMoves.end();
  return {millis, found};
}

// From "go mate N" to the first line that reports the mate in N.
Timing TimeReference(Tools::UciEngine& engine, const ForcedMate& mate) {
  engine.Send("ucinewgame");
  engine.Send("position fen " + mate.fen);
  engine.WaitUntilReady();
  const std::string mateText = " score mate " + std::to_string(mate.mateInMoves) + " ";
  const auto start = Clock::now();
  engine.Send("go mate " + std::to_string(mate.mateInMoves));
  std::optional<double> reported;
  while (const std::optional<std::string> line = engine.ReadLine()) {
    if (!reported && line->find(mateText) != std::string::npos) reported = Millis(Clock::now() - start);
    if (line->starts_with("bestmove")) break;
  }
  return {reported.value_or(Millis(Clock::now() - start)), reported.has_value()};
}

void TimeToMate(benchmark::State& state, Engine engine, int mateInMoves) {
  std::unique_ptr<Tools::UciEngine> reference;
  if (engine == Engine::Reference) {
    try {
      reference = std::make_unique<Tools::UciEngine>(ZELVAR_STOCKFISH);
      reference->Send("setoption name Threads value 1");
    } catch (const std::exception& error) {
      state.SkipWithError(error.what());
      return;
    }
  }
  for (auto _ : state) {
    double totalMillis = 0;
    int positions = 0;
    int found = 0;
    for (size_t index = 0; index < AllMates().size(); index++) {
      const ForcedMate& mate = AllMates()[index];
      if (mate.mateInMoves != mateInMoves) continue;
      const Timing timing = engine == Engine::Zelvar   ? TimeZelvar(mate)
                            : engine == Engine::Solver ? TimeSolver(mate)
                                                       : TimeReference(*reference, mate);
      timings[index][engine] = timing;
      totalMillis += timing.millis;
      positions++;
      found += timing.found ? 1 : 0;
    }
    state.SetIterationTime(totalMillis / 1000);
    state.counters["positions"] = positions;
    state.counters["found"] = found;
  }
}

double Percentile(std::vector<double> values, double fraction) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  // Nearest rank: the smallest value with at least that fraction of the values at or below it.
  const auto rank = static_cast<size_t>(std::max(1.0, std::ceil(fraction * static_cast<double>(values.size()))));
  return values[rank - 1];
}

struct Summary {
  int positions = 0;
  int found = 0;
  std::vector<double> millis;
};

Summary Summarise(Engine engine, int mateInMoves) {
  Summary summary;
  for (const auto& [index, byEngine] : timings) {
    const auto timing = byEngine.find(engine);
    if (AllMates()[index].mateInMoves != mateInMoves || timing == byEngine.end()) continue;
    summary.positions++;
    summary.found += timing->second.found ? 1 : 0;
    summary.millis.push_back(timing->second.millis);
  }
  return summary;
}

void PrintSummaryColumns(const Summary& summary) {
  if (summary.positions == 0) {
    std::printf(" | %5s %8s %8s %8s", "-", "-", "-", "-");
    return;
  }
  std::printf(" | %5d %8.2f %8.2f %8.2f", summary.found, Percentile(summary.millis, 0.5),
              Percentile(summary.millis, 0.9), *std::max_element(summary.millis.begin(), summary.millis.end()));
}

void PrintSideBySide() {
  std::printf("\nTime to the mate, ms (found = mate in N reported with a mating move)\n");
  std::printf("%17s | %-32s | %-32s | %-32s\n", "", "zelvar search", "zelvar mate solver", "stockfish");
  std::printf("%7s %9s", "mate in", "positions");
  for (int column = 0; column < 3; column++) std::printf(" | %5s %8s %8s %8s", "found", "median", "p90", "max");
  std::printf("\n");
  for (int mateInMoves = 1; mateInMoves <= maxMateInMoves; mateInMoves++) {
    const Summary ours = Summarise(Engine::Zelvar, mateInMoves);
    const Summary solver = Summarise(Engine::Solver, mateInMoves);
    const Summary reference = Summarise(Engine::Reference, mateInMoves);
    std::printf("%7d %9d", mateInMoves, std::max(ours.positions, reference.positions));
    PrintSummaryColumns(ours);
    PrintSummaryColumns(solver);
    PrintSummaryColumns(reference);
    std::printf("\n");
  }
  const Summary mateInOne = Summarise(Engine::Zelvar, 1);
  if (mateInOne.positions > 0) {
    const double slowest = *std::max_element(mateInOne.millis.begin(), mateInOne.millis.end());
    const bool met = slowest <= mateInOneGoalMillis && mateInOne.found == mateInOne.positions;
    std::printf("Goal, every mate in 1 found within %.0f ms: %s (slowest %.2f ms, %d of %d found)\n",
                mateInOneGoalMillis, met ? "met" : "NOT met", slowest, mateInOne.found, mateInOne.positions);
  }
}

void PrintPerPosition() {
  std::printf("\n%2s %10s %10s %10s  %s\n", "N", "zelvar ms", "solver ms", "stockf. ms", "FEN (source)");
  auto cell = [](const std::map<Engine, Timing>& byEngine, Engine engine) {
    const auto timing = byEngine.find(engine);
    if (timing == byEngine.end()) return std::string("-");
    char text[32];
    std::snprintf(text, sizeof text, "%.2f%s", timing->second.millis, timing->second.found ? "" : "!");
    return std::string(text);
  };
  for (const auto& [index, byEngine] : timings) {
    const ForcedMate& mate = AllMates()[index];
    std::printf("%2d %10s %10s %10s  %s (%s)\n", mate.mateInMoves, cell(byEngine, Engine::Zelvar).c_str(),
                cell(byEngine, Engine::Solver).c_str(), cell(byEngine, Engine::Reference).c_str(), mate.fen.c_str(),
                mate.source.c_str());
  }
  std::printf("(\"!\": the mate was not found)\n");
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  const bool perPosition =
      std::any_of(argv + 1, argv + argc, [](const char* arg) { return std::strcmp(arg, "--per_position") == 0; });
  // The search's summary lines, three per position, would bury the tables.
  Platform::SetLogSink([](std::string_view) {});
  for (int mateInMoves = 1; mateInMoves <= maxMateInMoves; mateInMoves++) {
    for (const auto& [name, engine] :
         {std::pair{"zelvar", Engine::Zelvar}, std::pair{"solver", Engine::Solver}, std::pair{"stockfish", Engine::Reference}}) {
      const std::string benchmarkName = "TimeToMate/mate_in:" + std::to_string(mateInMoves) + "/" + name;
      benchmark::RegisterBenchmark(benchmarkName.c_str(), TimeToMate, engine, mateInMoves)
          ->Iterations(1)
          ->UseManualTime()
          ->Unit(benchmark::kMillisecond);
    }
  }
  benchmark::RunSpecifiedBenchmarks();
  PrintSideBySide();
  if (perPosition) PrintPerPosition();
  benchmark::Shutdown();
  return 0;
}

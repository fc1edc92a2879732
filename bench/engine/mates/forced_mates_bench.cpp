// Time to the mate on the confirmed forced mates (tests/engine/mates/forced_mates.txt) and on a
// sample of the shipped catalogue, for this engine's search, for its exact mate solver (what
// "go mate" runs first), for "go mate" through the zelvar-uci program and for the reference
// engine's "go mate", per mate length and per kind of position (from games, or composed problems).
// Google Benchmark sums each group; the tables at the end give median, 90th percentile and worst
// per group and per mate length side by side, and the solver's and zelvar-uci's medians and worsts
// as ratios to the reference engine's. --per_position adds one line per position;
// --benchmark_filter='solver|uci|stockfish' leaves the search out (it takes minutes on the mates in
// four).
//
// The solver is timed twice: to the mate (its length proven, no shorter one missed, and a mating
// move named: what "go mate" reports), and to every key (every first move that mates in that
// length, each proven). The two programs are timed alike, from "go mate N" to the line that
// reports the mate in N, their bestmove a mating move: what a GUI waits for. The goal: every mate
// in 1 found by the search within 20 ms, so a hint there feels instant, and the solver and
// zelvar-uci to the mate no slower than the reference engine in any group.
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

#include "bench_mates.h"
#include "chess/board.h"
#include "chess/long_algebraic.h"
#include "engine/mate_solver.h"
#include "engine/search.h"
#include "forced_mates.h"
#include "platform/core/log.h"
#include "uci_engine.h"

namespace {

using BenchMates::BenchMate;
using BenchMates::Kind;
using Clock = std::chrono::steady_clock;

constexpr double mateInOneGoalMillis = 20;
constexpr int maxMateInMoves = 5;
// A full-width search of ten plies takes minutes: the search is timed on the shorter mates only.
constexpr int maxSearchedMate = 4;
constexpr size_t cataloguePerGroupAndKind = 20;

using BenchMates::Timing;

// The search; the solver to the mate and to every key; zelvar-uci; the reference engine.
enum class Engine { Zelvar, Solver, SolverKeys, ZelvarUci, Reference };
constexpr Engine allEngines[] = {Engine::Zelvar, Engine::Solver, Engine::SolverKeys, Engine::ZelvarUci,
                                 Engine::Reference};

const char* EngineName(Engine engine) {
  switch (engine) {
    case Engine::Zelvar: return "zelvar";
    case Engine::Solver: return "solver";
    case Engine::SolverKeys: return "solver_keys";
    case Engine::ZelvarUci: return "zelvar_uci";
    case Engine::Reference: return "stockfish";
  }
  return "?";
}

const std::vector<BenchMate>& AllMates() {
  static const std::vector<BenchMate> mates =
      BenchMates::Read(ZELVAR_FORCED_MATES_FILE, ZELVAR_ASSETS_DIR, cataloguePerGroupAndKind);
  return mates;
}

// Per position (index into AllMates) and engine, filled by the benchmarks for the closing tables.
std::map<size_t, std::map<Engine, Timing>> timings;

double Millis(Clock::duration duration) { return std::chrono::duration<double, std::milli>(duration).count(); }

// From StartSearch to its return: with endlessSearchMode off it returns at the iteration that
// first reports the mate.
Timing TimeZelvar(const BenchMate& mate) {
  Chess::Board board;
  board.LoadPosition(mate.fen);
  const Chess::AISettings settings = ForcedMates::MateSearchSettings(mate.mateInMoves);
  Chess::Search search(board, settings);
  const auto start = Clock::now();
  search.StartSearch();
  const double millis = Millis(Clock::now() - start);
  const bool found = search.bestEval == Chess::immediateMateScore - (2 * mate.mateInMoves - 1) &&
                     BenchMates::IsMatingMove(mate, Chess::ToLongAlgebraic(search.bestMove));
  return {millis, found};
}

// To the mate: the length proven (every shorter one ruled out) and one mating move. With
// `everyKey`, then every first move that mates in that length too: what "go mate" prints.
Timing TimeSolver(const BenchMate& mate, bool everyKey) {
  Chess::Board board;
  board.LoadPosition(mate.fen);
  Chess::MateSolver solver;
  const auto start = Clock::now();
  const int distance = solver.MateDistance(board, mate.mateInMoves);
  const Chess::Move mating = distance > 0 ? solver.MatingMove(board, distance) : Chess::Move::InvalidMove();
  std::vector<Chess::Move> keys;
  if (everyKey && distance > 0) keys = solver.WinningMoves(board, distance);
  const double millis = Millis(Clock::now() - start);
  bool found = distance == mate.mateInMoves && BenchMates::IsMatingMove(mate, Chess::ToLongAlgebraic(mating));
  if (everyKey) {
    found = found && std::find(keys.begin(), keys.end(), mating) != keys.end() &&
            std::all_of(keys.begin(), keys.end(), [&](Chess::Move key) {
              return BenchMates::IsMatingMove(mate, Chess::ToLongAlgebraic(key));
            });
  }
  return {millis, found};
}

void TimeToMate(benchmark::State& state, Engine engine, int mateInMoves, Kind kind) {
  std::unique_ptr<Tools::UciEngine> program;
  if (engine == Engine::Reference || engine == Engine::ZelvarUci) {
    try {
      program = std::make_unique<Tools::UciEngine>(engine == Engine::Reference ? ZELVAR_STOCKFISH : ZELVAR_UCI);
      if (engine == Engine::Reference) program->Send("setoption name Threads value 1");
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
      const BenchMate& mate = AllMates()[index];
      if (mate.mateInMoves != mateInMoves || mate.kind != kind) continue;
      const Timing timing = engine == Engine::Zelvar ? TimeZelvar(mate)
                            : program                ? BenchMates::TimeGoMate(*program, mate)
                                                     : TimeSolver(mate, engine == Engine::SolverKeys);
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

using BenchMates::Percentile;

struct Summary {
  int positions = 0;
  int found = 0;
  std::vector<double> millis;

  double Median() const { return Percentile(millis, 0.5); }
  double Worst() const { return millis.empty() ? 0 : *std::max_element(millis.begin(), millis.end()); }
};

// Over both kinds when `kind` is not given.
Summary Summarise(Engine engine, int mateInMoves, std::optional<Kind> kind) {
  Summary summary;
  for (const auto& [index, byEngine] : timings) {
    const auto timing = byEngine.find(engine);
    const BenchMate& mate = AllMates()[index];
    if (mate.mateInMoves != mateInMoves || (kind && mate.kind != *kind) || timing == byEngine.end()) continue;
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
  std::printf(" | %5d %8.3f %8.3f %8.3f", summary.found, summary.Median(), Percentile(summary.millis, 0.9),
              summary.Worst());
}

void PrintRatio(const Summary& solver, const Summary& reference) {
  if (solver.positions == 0 || reference.positions == 0 || reference.Median() <= 0) {
    std::printf(" | %7s %7s", "-", "-");
    return;
  }
  std::printf(" | %7.2g %7.2g", solver.Median() / reference.Median(), solver.Worst() / reference.Worst());
}

// Found every time, its median no slower than the reference engine's; true when either was not run.
bool AtPar(const Summary& summary, const Summary& reference) {
  return summary.positions == 0 || reference.positions == 0 ||
         (summary.found == summary.positions && summary.Median() <= reference.Median());
}

void PrintSideBySide() {
  std::printf("\nTime to the mate, ms (found = a mate of the stated length reported, with a mating move)\n");
  std::printf("%25s | %-32s | %-32s | %-32s | %-32s | %-32s | %-15s | %-15s | %-15s\n", "", "zelvar search",
              "mate solver: to the mate", "mate solver: every key", "zelvar-uci go mate", "stockfish go mate",
              "to mate / sf", "every key / sf", "zelvar-uci / sf");
  std::printf("%7s %-7s %9s", "mate in", "kind", "positions");
  for (int column = 0; column < 5; column++) std::printf(" | %5s %8s %8s %8s", "found", "median", "p90", "max");
  for (int column = 0; column < 3; column++) std::printf(" | %7s %7s", "median", "max");
  std::printf("\n");
  bool solverAtPar = true;
  bool uciAtPar = true;
  for (int mateInMoves = 1; mateInMoves <= maxMateInMoves; mateInMoves++) {
    for (const std::optional<Kind> kind : {std::optional(Kind::Game), std::optional(Kind::Problem),
                                           std::optional<Kind>()}) {
      const Summary reference = Summarise(Engine::Reference, mateInMoves, kind);
      const Summary solver = Summarise(Engine::Solver, mateInMoves, kind);
      const Summary keys = Summarise(Engine::SolverKeys, mateInMoves, kind);
      const Summary uci = Summarise(Engine::ZelvarUci, mateInMoves, kind);
      std::printf("%7d %-7s %9d", mateInMoves, kind ? BenchMates::KindName(*kind) : "all",
                  std::max({solver.positions, uci.positions, reference.positions}));
      PrintSummaryColumns(Summarise(Engine::Zelvar, mateInMoves, kind));
      PrintSummaryColumns(solver);
      PrintSummaryColumns(keys);
      PrintSummaryColumns(uci);
      PrintSummaryColumns(reference);
      PrintRatio(solver, reference);
      PrintRatio(keys, reference);
      PrintRatio(uci, reference);
      std::printf("\n");
      solverAtPar = solverAtPar && AtPar(solver, reference);
      uciAtPar = uciAtPar && AtPar(uci, reference);
    }
  }
  const Summary mateInOne = Summarise(Engine::Zelvar, 1, std::nullopt);
  if (mateInOne.positions > 0) {
    const bool met = mateInOne.Worst() <= mateInOneGoalMillis && mateInOne.found == mateInOne.positions;
    std::printf("Goal, every mate in 1 found by the search within %.0f ms: %s (slowest %.2f ms, %d of %d found)\n",
                mateInOneGoalMillis, met ? "met" : "NOT met", mateInOne.Worst(), mateInOne.found,
                mateInOne.positions);
  }
  std::printf("Goal, the solver to the mate every time, its median no slower than stockfish's in every row: %s\n",
              solverAtPar ? "met" : "NOT met");
  std::printf("Goal, zelvar-uci's go mate to the mate every time, its median no slower than stockfish's in every row: %s\n",
              uciAtPar ? "met" : "NOT met");
}

void PrintPerPosition() {
  std::printf("\n%2s %-7s %10s %10s %10s %10s %10s  %s\n", "N", "kind", "zelvar ms", "solver ms", "keys ms", "uci ms",
              "stockf. ms", "FEN (source)");
  auto cell = [](const std::map<Engine, Timing>& byEngine, Engine engine) {
    const auto timing = byEngine.find(engine);
    if (timing == byEngine.end()) return std::string("-");
    char text[32];
    std::snprintf(text, sizeof text, "%.3f%s", timing->second.millis, timing->second.found ? "" : "!");
    return std::string(text);
  };
  for (const auto& [index, byEngine] : timings) {
    const BenchMate& mate = AllMates()[index];
    std::printf("%2d %-7s %10s %10s %10s %10s %10s  %s (%s)\n", mate.mateInMoves, BenchMates::KindName(mate.kind),
                cell(byEngine, Engine::Zelvar).c_str(), cell(byEngine, Engine::Solver).c_str(),
                cell(byEngine, Engine::SolverKeys).c_str(), cell(byEngine, Engine::ZelvarUci).c_str(),
                cell(byEngine, Engine::Reference).c_str(), mate.fen.c_str(), mate.source.c_str());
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
    for (const Kind kind : {Kind::Game, Kind::Problem}) {
      for (const Engine engine : allEngines) {
        if (engine == Engine::Zelvar && mateInMoves > maxSearchedMate) continue;
        const std::string benchmarkName = "TimeToMate/mate_in:" + std::to_string(mateInMoves) + "/" +
                                          BenchMates::KindName(kind) + "/" + EngineName(engine);
        benchmark::RegisterBenchmark(benchmarkName.c_str(), TimeToMate, engine, mateInMoves, kind)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
      }
    }
  }
  benchmark::RunSpecifiedBenchmarks();
  PrintSideBySide();
  if (perPosition) PrintPerPosition();
  benchmark::Shutdown();
  return 0;
}

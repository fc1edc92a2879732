// Search speed on the fixed bench positions, and the heap allocations of the two hot paths that
// must make none: evaluation (every quiescence node) and move ordering (every node).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "chess/board.h"
#include "chess/move_generator.h"
#include "chess/move_list.h"
#include "counting_allocator.h"
#include "engine/evaluation.h"
#include "engine/move_ordering.h"
#include "engine/search_bench.h"
#include "engine/transposition_table.h"

namespace {

// Loaded before the timed loops, so that parsing FEN text counts neither as time nor as
// allocations.
std::vector<Chess::Board> BenchBoards() {
  std::vector<Chess::Board> boards;
  for (const std::string_view fen : Chess::SearchBench::positions) {
    boards.emplace_back();
    boards.back().LoadPosition(std::string(fen));
  }
  return boards;
}

// Each iteration searches the whole set of positions to the depth given by Arg, which arrives as
// state.range(0).
void SearchBenchPositions(benchmark::State& state) {
  const int depth = static_cast<int>(state.range(0));
  uint64_t nodes = 0;
  for (auto _ : state) nodes += Chess::SearchBench::Run(depth).nodes;
  // kAvgIterations divides the sum by the iterations: 3 runs of 1000 nodes report 1000, not 3000.
  // kIsRate divides the same sum by the measured time.
  state.counters["nodes"] = benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kAvgIterations);
  state.counters["nodes_per_second"] = benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
}
BENCHMARK(SearchBenchPositions)->Arg(5)->Arg(Chess::SearchBench::defaultDepth)->Unit(benchmark::kMillisecond);

void Evaluate(benchmark::State& state) {
  std::vector<Chess::Board> boards = BenchBoards();
  Chess::Evaluation evaluation;
  uint64_t calls = 0;
  // Read after the boards and the evaluation exist, so their own allocations stay out of the
  // difference.
  const uint64_t allocationsBefore = BenchSupport::AllocationCount();
  for (auto _ : state)
    for (const Chess::Board& board : boards) {
      // Without this the compiler could drop an evaluation whose result nobody reads.
      benchmark::DoNotOptimize(evaluation.Evaluate(board));
      calls++;
    }
  // Divided as doubles, so that rare allocations still show: 1 in 20 calls gives 0.05, where
  // integers would give 0.
  state.counters["allocations_per_evaluation"] =
      static_cast<double>(BenchSupport::AllocationCount() - allocationsBefore) / static_cast<double>(calls);
  state.counters["evaluations_per_second"] = benchmark::Counter(static_cast<double>(calls), benchmark::Counter::kIsRate);
}
BENCHMARK(Evaluate);

void OrderMoves(benchmark::State& state) {
  std::vector<Chess::Board> boards = BenchBoards();
  Chess::MoveGenerator generator;
  Chess::TranspositionTable table(boards.front(), 64000);
  Chess::MoveOrdering ordering(generator, table);
  Chess::MoveList moves;
  uint64_t calls = 0;
  uint64_t orderingAllocations = 0;
  for (auto _ : state)
    for (Chess::Board& board : boards) {
      // The list is refilled for every board. Generation lies outside the counted span but inside
      // the timed loop, so orderings_per_second includes its cost.
      generator.GenerateMoves(board, moves);
      const uint64_t before = BenchSupport::AllocationCount();
      ordering.OrderMoves(board, moves, false);
      // Summed per call, because a single difference around the loop would also count what
      // GenerateMoves allocates.
      orderingAllocations += BenchSupport::AllocationCount() - before;
      benchmark::DoNotOptimize(moves[0]);
      calls++;
    }
  state.counters["allocations_per_ordering"] = static_cast<double>(orderingAllocations) / static_cast<double>(calls);
  state.counters["orderings_per_second"] = benchmark::Counter(static_cast<double>(calls), benchmark::Counter::kIsRate);
}
BENCHMARK(OrderMoves);

}  // namespace

// Perft speed of the rules core: nodes per second with bulk counting (as zelvar-uci runs it),
// and with every leaf move made and taken back, which is closer to what a search pays per node.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "chess/board.h"
#include "chess/fen_utility.h"
#include "chess/move_generator.h"
#include "chess/perft.h"

namespace {

struct PerftCase {
  const char* name;
  const char* fen;
  int depth;
  uint64_t nodes;  // the published count: a wrong one invalidates the rate
};

// Depth and count belong together: changing one without the other makes RunPerft report an error
// instead of a rate.
const PerftCase perftCases[] = {
    {"start", Chess::FenUtility::startFen.data(), 6, 119060324},
    {"kiwipete", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 5, 193690690},
};

// Depth must be at least 1: starting from 0 the recursion would go to -1 and never meet the leaf
// test. Each level fills its own move list before it recurses, so one generator can serve them
// all.
uint64_t PerftMakingEveryLeaf(Chess::Board& board, Chess::MoveGenerator& generator, int depth) {
  Chess::MoveList moves;
  generator.GenerateMoves(board, moves);
  uint64_t nodes = 0;
  for (const Chess::Move move : moves) {
    board.MakeMove(move, true);
    // A leaf counts 1 only after its move was made, the cost bulk counting avoids. From the start
    // position at depth 2, 20 moves each return 20, giving 400.
    nodes += depth == 1 ? 1 : PerftMakingEveryLeaf(board, generator, depth - 1);
    board.UnmakeMove(move, true);
  }
  return nodes;
}

// The board is loaded once, outside the timed loop, so countNodes must leave it as it found it or
// the next iteration counts another position.
template <typename CountNodes>
void RunPerft(benchmark::State& state, const PerftCase& perftCase, CountNodes countNodes) {
  Chess::Board board;
  board.LoadPosition(perftCase.fen);
  uint64_t nodes = 0;
  for (auto _ : state) {
    nodes = countNodes(board, perftCase.depth);
    benchmark::DoNotOptimize(nodes);
  }
  // Only the last iteration's count is checked.
  if (nodes != perftCase.nodes) {
    state.SkipWithError(("counted " + std::to_string(nodes) + " nodes").c_str());
    return;
  }
  // Items are nodes, so the items rate reads as nodes per second: 3 iterations of 119060324 nodes
  // make 357180972 items.
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * nodes));
}

void BulkCounting(benchmark::State& state, const PerftCase& perftCase) {
  RunPerft(state, perftCase, [](Chess::Board& board, int depth) { return Chess::Perft(board, depth); });
}

void MakingEveryLeaf(benchmark::State& state, const PerftCase& perftCase) {
  Chess::MoveGenerator generator;
  RunPerft(state, perftCase,
           [&](Chess::Board& board, int depth) { return PerftMakingEveryLeaf(board, generator, depth); });
}

// Runs during static initialisation, so the benchmarks are registered before main starts them.
const bool registered = [] {
  for (const PerftCase& perftCase : perftCases) {
    const std::string suffix = std::string(perftCase.name) + "/depth:" + std::to_string(perftCase.depth);
    benchmark::RegisterBenchmark(("PerftBulk/" + suffix).c_str(), BulkCounting, perftCase)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("PerftMakeUnmakeEveryLeaf/" + suffix).c_str(), MakingEveryLeaf, perftCase)
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace

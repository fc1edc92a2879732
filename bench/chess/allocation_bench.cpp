// Heap allocations per move generation and per make/unmake pair: the search runs both millions of
// times per move, so the goal is none. Each benchmark reports its count as "allocs_per_call".
#include <benchmark/benchmark.h>

#include <string>

#include "chess/board.h"
#include "chess/fen_utility.h"
#include "chess/move_generator.h"
#include "counting_allocator.h"

namespace {

struct Position {
  const char* name;
  const char* fen;
};

// Quiet openings, a crowded middle game with castling, and promotions with en passant.
const Position positions[] = {
    {"start", Chess::FenUtility::startFen.data()},
    {"kiwipete", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1"},
    {"promotions", "n1n5/PPPk4/8/8/2pP4/8/4Kppp/5N1N b - d3 0 1"},
};

void ReportAllocations(benchmark::State& state, uint64_t allocations, int64_t callsPerIteration) {
  const double calls = static_cast<double>(state.iterations() * callsPerIteration);
  state.counters["allocs_per_call"] = static_cast<double>(allocations) / calls;
}

void GenerateIntoCallersList(benchmark::State& state, const Position& position) {
  Chess::Board board;
  board.LoadPosition(position.fen);
  Chess::MoveGenerator generator;
  Chess::MoveList moves;
  const uint64_t before = BenchSupport::AllocationCount();
  for (auto _ : state) {
    generator.GenerateMoves(board, moves);
    benchmark::DoNotOptimize(moves);
  }
  ReportAllocations(state, BenchSupport::AllocationCount() - before, 1);
}

void GenerateReturningList(benchmark::State& state, const Position& position) {
  Chess::Board board;
  board.LoadPosition(position.fen);
  Chess::MoveGenerator generator;
  const uint64_t before = BenchSupport::AllocationCount();
  for (auto _ : state) {
    Chess::MoveList moves = generator.GenerateMoves(board);
    benchmark::DoNotOptimize(moves);
  }
  ReportAllocations(state, BenchSupport::AllocationCount() - before, 1);
}

// inSearch false adds the fifty-move and repetition bookkeeping of a played move.
void MakeAndUnmakeEveryMove(benchmark::State& state, const Position& position, bool inSearch) {
  Chess::Board board;
  board.LoadPosition(position.fen);
  Chess::MoveGenerator generator;
  const Chess::MoveList moves = generator.GenerateMoves(board);
  const uint64_t before = BenchSupport::AllocationCount();
  for (auto _ : state) {
    for (const Chess::Move move : moves) {
      board.MakeMove(move, inSearch);
      board.UnmakeMove(move, inSearch);
    }
    benchmark::DoNotOptimize(board.ZobristKey);
  }
  ReportAllocations(state, BenchSupport::AllocationCount() - before, moves.Count());
}

// The control: loading reserves the history stacks, so a count of 0 here would mean the counting
// operator new is not the one in use and every 0 above means nothing.
void LoadPositionControl(benchmark::State& state) {
  Chess::Board board;
  const uint64_t before = BenchSupport::AllocationCount();
  for (auto _ : state) board.LoadPosition(positions[0].fen);
  ReportAllocations(state, BenchSupport::AllocationCount() - before, 1);
}

const bool registered = [] {
  benchmark::RegisterBenchmark("AllocsLoadPositionControl", LoadPositionControl);
  for (const Position& position : positions) {
    const std::string name = position.name;
    benchmark::RegisterBenchmark(("AllocsGenerateMovesIntoList/" + name).c_str(), GenerateIntoCallersList, position);
    benchmark::RegisterBenchmark(("AllocsGenerateMovesReturned/" + name).c_str(), GenerateReturningList, position);
    benchmark::RegisterBenchmark(("AllocsMakeUnmakeInSearch/" + name).c_str(), MakeAndUnmakeEveryMove, position, true);
    benchmark::RegisterBenchmark(("AllocsMakeUnmakePlayed/" + name).c_str(), MakeAndUnmakeEveryMove, position, false);
  }
  return true;
}();

}  // namespace

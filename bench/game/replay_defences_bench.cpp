// What a replay's proofs cost, over every shipped mate in 2, 3 and 4: the defender's choice after
// the key (the dearest proof: every reply to the full length; it runs on its own thread, and tells
// the main defences for the mastery mark too), then, on the main thread, the judging of a mating
// move against that defence and the proven hint. Printed per mate length as median and worst beside
// the frame (60 Hz) and the bound of the main thread's proofs. The goals: the main thread's proofs
// inside a frame at their worst, and every proof settled.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <optional>
#include <vector>

#include "chess/move_generator.h"
#include "puzzle/catalogue/catalogue_files.h"
#include "puzzle/catalogue/level_record.h"
#include "puzzle/game/replay_defences.h"

namespace {

using Chess::Board;
using Chess::Move;
using Chess::Game::ReplayDefences;
using Clock = std::chrono::steady_clock;

constexpr double frameMillis = 1000.0 / 60.0;
// The game's bound on the defender's proof: the computer's own time for a move (assets/ai_settings.json).
constexpr std::chrono::milliseconds proofLimit{1000};

struct Figures {
  std::vector<double> choose, judge, hint;
  int unsettled = 0;
};
std::map<int, Figures> figures;  // by mate length

const LevelData& Catalogue() {
  static const LevelData data = Chess::Game::LoadLevelData(ZELVAR_ASSETS_FOLDER);
  return data;
}

// The legal move a stored one names: its squares, and its piece when it promotes.
std::optional<Move> Legal(const Board& board, Move stored) {
  Board copy = board;
  Chess::MoveGenerator generator;
  for (const Move move : generator.GenerateMoves(copy))
    if (move.StartSquare() == stored.StartSquare() && move.TargetSquare() == stored.TargetSquare() &&
        (!move.IsPromotion() || move.MoveFlag() == stored.MoveFlag()))
      return move;
  return std::nullopt;
}

template <typename Proof>
double Timed(Proof proof) {
  const auto start = Clock::now();
  proof();
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void ReplayProofs(benchmark::State& state) {
  const int group = static_cast<int>(state.range(0));
  const int mateIn = group + 1;
  for (auto _ : state) {
    Figures run;
    for (const std::string& line : Catalogue().mates.at(group).levels) {
      const Chess::Game::LevelRecord record = Chess::Game::ParseLevelRecord(line, group);
      Board board;
      board.LoadPosition(record.fen);
      const std::optional<Move> key = Legal(board, record.solverMoves.front());
      if (!key) continue;
      board.MakeMove(*key);
      std::optional<Move> defence;
      run.choose.push_back(Timed([&] {
        const auto outcomes = ReplayDefences::Outcomes(board, mateIn - 1, nullptr, Clock::now() + proofLimit);
        if (outcomes) defence = ReplayDefences::Choose(*outcomes, mateIn - 1, {}, record.defenderReplies[0]);
      }));
      if (!defence) {
        run.unsettled += 1;
        continue;
      }
      board.MakeMove(*defence);
      std::optional<Move> hint;
      run.hint.push_back(Timed([&] { hint = ReplayDefences::SoonestMate(board, mateIn - 1); }));
      if (!hint || hint->IsInvalid()) {
        run.unsettled += 1;
        continue;
      }
      std::optional<bool> mates;
      run.judge.push_back(Timed([&] { mates = ReplayDefences::StillMates(board, *hint, mateIn - 1); }));
      if (!mates || !*mates) run.unsettled += 1;
    }
    figures[mateIn] = std::move(run);
  }
  state.counters["positions"] = static_cast<double>(figures[mateIn].choose.size());
  state.counters["unsettled"] = figures[mateIn].unsettled;
}
BENCHMARK(ReplayProofs)->DenseRange(1, 3)->Iterations(1)->Unit(benchmark::kMillisecond);

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}
double Worst(const std::vector<double>& values) {
  return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  const double limit = static_cast<double>(ReplayDefences::proofTime.count());
  std::printf("\nms per proof     median    worst | frame %.1f, main thread's bound %.0f\n", frameMillis, limit);
  bool met = true;
  for (const auto& [mateIn, f] : figures) {
    std::printf("mate in %d  choose %8.2f %8.2f | judge %6.2f %8.2f | hint %6.2f %8.2f | unsettled %d of %zu\n",
                mateIn, Median(f.choose), Worst(f.choose), Median(f.judge), Worst(f.judge), Median(f.hint),
                Worst(f.hint), f.unsettled, f.choose.size());
    met = met && Worst(f.judge) < frameMillis && Worst(f.hint) < frameMillis && f.unsettled == 0;
  }
  std::printf("%s: judging and hints inside a frame at their worst, every proof settled\n",
              met ? "reached" : "NOT reached");
  return met ? 0 : 1;
}

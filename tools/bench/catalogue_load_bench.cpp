#include <benchmark/benchmark.h>

#include "puzzle/catalogue/assets_folder.h"
#include "puzzle/catalogue/catalogue_files.h"

namespace {

// Everything the game reads from the catalogue at start: every group and the challenge list.
void BM_LoadCatalogueAtStart(benchmark::State& state) {
  const auto assets = Chess::Game::AssetsFolder();
  size_t records = 0;
  for (auto _ : state) {
    const LevelData levels = Chess::Game::LoadLevelData(assets);
    const ChallengeLevels challenges = Chess::Game::LoadChallengeLevels(assets);
    records = challenges.levels.size();
    for (const Mate& mate : levels.mates) records += mate.levels.size();
    benchmark::DoNotOptimize(records);
  }
  state.counters["records"] = static_cast<double>(records);
}
BENCHMARK(BM_LoadCatalogueAtStart)->Unit(benchmark::kMillisecond);

}  // namespace

/*
 * Times a full read of the authored files, opening and parsing them anew in each iteration, and
 * reports the size of what was read beside the time.
 */
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

#include "engine/book/book_creator.h"
#include "platform/core/assets_folder.h"
#include "puzzle/catalogue/catalogue_files.h"

namespace {

// What the game reads from its authored files at start: every catalogue group, the challenge
// list and the opening book.
void BM_LoadAssetsAtStart(benchmark::State& state) {
  const auto assets = Platform::AssetsFolder();
  // Overwritten in each iteration, so the counters give the size of one load and not a sum over
  // the run.
  size_t records = 0, bookPositions = 0;
  for (auto _ : state) {
    const LevelData levels = Chess::Game::LoadLevelData(assets);
    const ChallengeLevels challenges = Chess::Game::LoadChallengeLevels(assets);
    std::ifstream in(assets / "book" / "opening_book.txt", std::ios::binary);
    std::ostringstream bookText;
    bookText << in.rdbuf();
    const Chess::Book book = Chess::BookCreator::LoadBookFromFile(bookText.str());
    records = challenges.levels.size();
    for (const Mate& mate : levels.mates) records += mate.levels.size();
    bookPositions = book.bookPositions.size();
    // Makes the compiler treat the count as used, so it cannot drop the counting as dead work.
    benchmark::DoNotOptimize(records);
  }
  state.counters["records"] = static_cast<double>(records);
  state.counters["book_positions"] = static_cast<double>(bookPositions);
}
BENCHMARK(BM_LoadAssetsAtStart)->Unit(benchmark::kMillisecond);

}  // namespace

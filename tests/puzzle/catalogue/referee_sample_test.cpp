// A fixed sample of the shipped records checked again by an independent engine: the forced mate
// after every stored solver move, and no second winning move found within its node limit (that
// search can miss a quiet key, so uniqueness itself is our solver's proof). The sample is drawn
// the same way on every run.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <thread>

#include "platform/core/assets_folder.h"
#include "puzzle/catalogue/catalogue_files.h"
#include "puzzle/catalogue/level_record.h"
#include "referee.h"

namespace Tools {
namespace {

constexpr const char* stockfish = "/usr/games/stockfish";
constexpr size_t sampleSize = 100;

struct ShippedRecord {
  std::string line;
  int mateCount;
};

std::vector<ShippedRecord> AllShippedRecords() {
  const auto assets = Platform::AssetsFolder();
  std::vector<ShippedRecord> records;
  const LevelData levels = Chess::Game::LoadLevelData(assets);
  for (size_t g = 0; g < levels.mates.size(); g++)
    for (const std::string& line : levels.mates[g].levels) records.push_back({line, static_cast<int>(g)});
  for (const Challenge_Data& challenge : Chess::Game::LoadChallengeLevels(assets).levels)
    records.push_back({challenge.fen, challenge.mateIn});
  return records;
}

TEST(RefereeSample, ConfirmsTheForcedMateAndFindsNoSecondWinningMove) {
  const std::vector<ShippedRecord> records = AllShippedRecords();
  ASSERT_GE(records.size(), sampleSize);

  // mt19937's output is fixed by the standard, so the sample is the same everywhere.
  std::mt19937 generator(20261223);
  std::set<size_t> chosen;
  while (chosen.size() < sampleSize) chosen.insert(generator() % records.size());

  std::vector<RefereeTask> tasks;
  std::vector<std::string> lines;
  for (const size_t index : chosen) {
    const auto record = Chess::Game::ParseLevelRecord(records[index].line, records[index].mateCount);
    tasks.push_back({record.fen, records[index].mateCount + 1, record.solverMoves, record.defenderReplies});
    lines.push_back(records[index].line);
  }
  // The engine's limits are node counts, so its verdicts do not depend on the machine. The search
  // for a second winning move is cut shorter than the tool's, which can only let through records
  // that our own solver has already proven unique.
  const int processes = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 2u, 8u));
  const std::vector<RefereeVerdict> verdicts =
      CheckAllWithReferee(tasks, stockfish, processes, RefereeLimits{20'000'000, 300'000});
  for (size_t i = 0; i < verdicts.size(); i++) EXPECT_TRUE(verdicts[i].confirmed) << lines[i] << ": " << verdicts[i].reason;
}

}  // namespace
}  // namespace Tools

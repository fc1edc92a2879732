// What the save 0.3 s after a win costs the frame that makes it, on progress records the size of
// the shipped catalogue's (about 560 KB), saved as the game saves them: the records' XML text put
// into a fresh store object, then Save. Side by side, from the same run:
//   AtOnceReadingBack  the save written on the frame's own thread, reading back the file it
//                      replaces to learn whether it may become the backup (as the game saved
//                      before, though with today's quicker XML text);
//   AtOnce             the same without the read-back, the files knowing the version they wrote;
//   HandedOver         the save handed to the writer's thread (the game's save now); the writer is
//                      flushed after each one, outside the timing;
//   RecordsToXml       the XML text of the records alone, which the frame still makes: the floor.
// "Time" is wall time, "CPU" the frame thread's own. Each run checks that the file then holds the
// records it saved. The closing lines print each save's figures as ratios to the one before.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/assets_folder.h"
#include "platform/storage/file_save_backend.h"
#include "platform/storage/save_store.h"
#include "platform/storage/save_writer.h"
#include "puzzle/catalogue/catalogue_files.h"
#include "puzzle/game/save_data.h"

namespace {

using Progress = std::vector<Chess::SavableData::SaveData::MateSaveDate>;
constexpr const char* kFile = "SAVE_FILE_KEY";
constexpr const char* kKey = "MATE_DATA_KEY ";

// A folder of the run's own, on the temporary folder's disk; never a player's data folder.
std::filesystem::path folder;

// One record per level of the shipped catalogue, a few of them played, as after some wins.
const Progress& PlayedProgress() {
  static const Progress progress = [] {
    Progress made;
    for (const Mate& mate : Chess::Game::LoadLevelData(Platform::AssetsFolder()).mates) {
      Chess::SavableData::SaveData::MateSaveDate group;
      group.levelsData.resize(mate.levels.size());
      for (std::size_t level = 0; level < group.levelsData.size(); level += 7) group.levelsData[level].stars = 3;
      group.bookmarkedList = {2, 5};
      group.activeLevels = 40;
      made.push_back(std::move(group));
    }
    return made;
  }();
  return progress;
}

void Save(Platform::SaveFileBackend& saves, const Progress& progress) {
  Platform::SaveStore database(kFile, saves);
  database.AddSerialized(kKey, progress);
  database.Save();
}

// The records as a later start of the game reads them back.
void CheckSaved(benchmark::State& state, const Progress& progress) {
  Platform::FileSaveBackend restarted(folder);
  Platform::SaveStore database(kFile, restarted);
  if (!database.Load() || database.GetDeserialized<Progress>(kKey) != progress)
    state.SkipWithError("the file does not hold the records saved");
}

// The progress differs from save to save, as after each win.
Progress& Changing(Progress& progress, std::int64_t save) {
  progress[0].levelsData[static_cast<std::size_t>(save) % progress[0].levelsData.size()].stars = 1 + save % 3;
  return progress;
}

void BM_WinSave_AtOnceReadingBack(benchmark::State& state) {
  Progress progress = PlayedProgress();
  Platform::FileSaveBackend first(folder);
  Save(first, progress);  // a file to replace
  std::int64_t save = 0;
  for (auto _ : state) {
    // Files that know nothing of the version there, so the write reads it back.
    Platform::FileSaveBackend saves(folder);
    Save(saves, Changing(progress, ++save));
  }
  CheckSaved(state, progress);
}

void BM_WinSave_AtOnce(benchmark::State& state) {
  Progress progress = PlayedProgress();
  Platform::FileSaveBackend saves(folder);
  Save(saves, progress);
  std::int64_t save = 0;
  for (auto _ : state) Save(saves, Changing(progress, ++save));
  CheckSaved(state, progress);
}

void BM_WinSave_HandedOver(benchmark::State& state) {
  Progress progress = PlayedProgress();
  Platform::DiskStoreFiles disk;
  Platform::SaveWriter writer(disk);
  Platform::FileSaveBackend saves(folder, writer);
  Save(saves, progress);
  writer.Flush();
  std::int64_t save = 0;
  for (auto _ : state) {
    Save(saves, Changing(progress, ++save));
    state.PauseTiming();
    writer.Flush();  // the next win comes seconds later: the write is done by then
    state.ResumeTiming();
  }
  CheckSaved(state, progress);
}

void BM_WinSave_RecordsToXml(benchmark::State& state) {
  const Progress& progress = PlayedProgress();
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string text = Platform::ToXmlText(progress);
    bytes = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.counters["xml_kb"] = static_cast<double>(bytes) / 1024;
}

BENCHMARK(BM_WinSave_AtOnceReadingBack)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_WinSave_AtOnce)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_WinSave_HandedOver)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_WinSave_RecordsToXml)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// Prints as usual and keeps each benchmark's wall and CPU time per save for the closing ratios.
class KeepingReporter final : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs)
      if (!run.error_occurred && run.iterations > 0)
        figures[run.run_name.function_name] = {run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()};
  }
  struct Figures {
    double wall = 0;
    double cpu = 0;
  };
  std::map<std::string, Figures> figures;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  std::string made = (std::filesystem::temp_directory_path() / "zelvar-win-save-XXXXXX").string();
  if (mkdtemp(made.data()) == nullptr) return 1;
  folder = made;
  KeepingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);

  const char* const order[] = {"BM_WinSave_AtOnceReadingBack", "BM_WinSave_AtOnce", "BM_WinSave_HandedOver",
                               "BM_WinSave_RecordsToXml"};
  std::printf("\nthe win's save on the frame, ms per save (ratio to the line above)\n");
  const KeepingReporter::Figures* before = nullptr;
  for (const char* name : order) {
    const auto found = reporter.figures.find(name);
    if (found == reporter.figures.end()) continue;
    const KeepingReporter::Figures& now = found->second;
    std::printf("  %-30s wall %7.2f  cpu %7.2f", name + 11, now.wall, now.cpu);
    if (before) std::printf("   (wall x%.2f, cpu x%.2f)", now.wall / before->wall, now.cpu / before->cpu);
    std::printf("\n");
    before = &now;
  }
  return 0;
}

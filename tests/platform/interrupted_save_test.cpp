// A save killed at any moment leaves the old content or the new one, never a mix and never nothing,
// whether it is written at once or handed to the writer's thread.
#include <gtest/gtest.h>

#include <csignal>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/storage/file_save_backend.h"
#include "platform/storage/save_store.h"
#include "platform/storage/save_writer.h"
#include "support/scoped_data_folder.h"

namespace {

using Platform::FileSaveBackend;
using Platform::SaveStore;

enum class Saver { AtOnce, ThroughTheWriter };

// Each generation's content is derived from its number, so a mix of two generations is recognisable.
std::string PayloadOf(std::int32_t generation) {
  return std::string(20000 + generation % 7 * 3000, static_cast<char>('a' + generation % 26));
}

void SaveGeneration(FileSaveBackend& backend, std::int32_t generation) {
  SaveStore store("SAVE_FILE_KEY", backend);
  store.Add("generation", generation);
  store.Add("MATE_DATA_KEY ", PayloadOf(generation));
  store.Save();
}

[[noreturn]] void SaveForever(const std::filesystem::path& folder, std::int32_t first, Saver how) {
  if (how == Saver::AtOnce) {
    FileSaveBackend backend(folder);
    for (std::int32_t generation = first;; ++generation) SaveGeneration(backend, generation);
  }
  // A few saves queue up before each flush, so the kill finds some waiting and one being written.
  Platform::DiskStoreFiles disk;
  Platform::SaveWriter writer(disk);
  FileSaveBackend backend(folder, writer);
  for (std::int32_t generation = first;; ++generation) {
    SaveGeneration(backend, generation);
    if (generation % 3 == 0) writer.Flush();
  }
}

class InterruptedSave : public testing::TestWithParam<Saver> {};

TEST_P(InterruptedSave, KillingTheSaverAtRandomMomentsNeverLosesOrMixesContent) {
  const ScopedDataFolder dataFolder;
  const auto& folder = dataFolder.Path();
  FileSaveBackend backend(folder);
  SaveGeneration(backend, 0);

  std::mt19937 random(20261223);  // fixed, so the run is repeatable as far as the scheduler allows
  std::uniform_int_distribution<int> pauseMicroseconds(0, 3000);
  std::int32_t lastSeen = 0;
  for (int round = 0; round < 200; ++round) {
    const pid_t saver = fork();
    ASSERT_NE(saver, -1);
    if (saver == 0) SaveForever(folder, lastSeen + 1, GetParam());
    usleep(static_cast<useconds_t>(pauseMicroseconds(random)));
    kill(saver, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(saver, &status, 0), saver);

    SaveStore store("SAVE_FILE_KEY", backend);
    ASSERT_TRUE(store.Load()) << "round " << round;
    const std::int32_t generation = store.GetInt("generation", -1);
    ASSERT_GE(generation, lastSeen) << "round " << round;
    ASSERT_EQ(store.GetString("MATE_DATA_KEY "), PayloadOf(generation)) << "round " << round;
    lastSeen = generation;
  }
  RecordProperty("generations saved", lastSeen);
}

INSTANTIATE_TEST_SUITE_P(Savers, InterruptedSave, testing::Values(Saver::AtOnce, Saver::ThroughTheWriter),
                         [](const auto& info) { return info.param == Saver::AtOnce ? "AtOnce" : "ThroughTheWriter"; });

}  // namespace

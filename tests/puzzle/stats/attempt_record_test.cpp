#include "puzzle/stats/attempt_record.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "platform/fakes/fixed_device_clock.h"
#include "platform/storage/data_file.h"
#include "platform/storage/file_save_backend.h"
#include "platform/storage/save_writer.h"
#include "support/file_damage.h"
#include "support/log_capture.h"
#include "support/scoped_data_folder.h"

namespace Chess::Game {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono;

Platform::DateTime At(year_month_day day, int hour) { return Platform::DateTime{local_days{day}} + hours{hour}; }

// The record on real save files in the test's own data folder, through the writer's thread as the
// game writes them; Restart is the app closing and starting again.
class AttemptRecordOnFiles : public testing::Test {
 protected:
  void Restart() {
    writer.Flush();
    record.emplace(files, clock);
  }
  fs::path File() const { return folder.Path() / (std::string(AttemptRecord::saveId) + ".dat"); }
  LevelAttempts CountsOf(int group, int level) const {
    const LevelAttempts* found = record->Of(group, level);
    return found ? *found : LevelAttempts{group, level, 0, 0};
  }
  // Two days: a failure and two wins of group 1's level 4 on the first, a challenge lost and a
  // level of group 0 won on the second, late in the evening and early the next morning.
  void PlayTwoDays() {
    clock.Set(At(2026y / 12 / 30, 9));
    record->AttemptEnded({1, 4, false});
    record->AttemptEnded({1, 4, true});
    clock.Set(At(2026y / 12 / 30, 23));
    record->AttemptEnded({1, 4, true});
    clock.Set(At(2026y / 12 / 31, 0) + minutes{5});
    record->AttemptEnded({-1, 3, false});
    record->AttemptEnded({0, 0, true});
  }

  ScopedDataFolder folder;
  Platform::DiskStoreFiles disk;
  Platform::SaveWriter writer{disk};
  Platform::FileSaveBackend files{folder.Path(), writer};
  Platform::Fakes::FixedDeviceClock clock{At(2026y / 12 / 30, 9)};
  std::optional<AttemptRecord> record{std::in_place, files, clock};
};

TEST_F(AttemptRecordOnFiles, CountsAttemptsAndWinsPerLevelAndEachDayOnceThroughARestart) {
  PlayTwoDays();
  EXPECT_EQ(record->DaysPlayed().size(), 2u);
  Restart();
  EXPECT_EQ(CountsOf(1, 4).attempts, 3);
  EXPECT_EQ(CountsOf(1, 4).wins, 2);
  EXPECT_EQ(CountsOf(-1, 3).attempts, 1);
  EXPECT_EQ(CountsOf(-1, 3).wins, 0);
  EXPECT_EQ(CountsOf(0, 0).wins, 1);
  // Level 3 of group 1 is not the challenge 3 (group -1), nor level 4 of group 0.
  EXPECT_EQ(record->Of(1, 3), nullptr);
  EXPECT_EQ(record->Of(0, 4), nullptr);
  EXPECT_EQ(record->DaysPlayed(),
            (std::vector<Platform::DateTime>{At(2026y / 12 / 30, 0), At(2026y / 12 / 31, 0)}));
  // A clock set back to an earlier day puts that day in its place.
  clock.Set(At(2026y / 12 / 1, 12));
  record->AttemptEnded({0, 1, false});
  Restart();
  EXPECT_EQ(record->DaysPlayed().size(), 3u);
  EXPECT_EQ(record->DaysPlayed().front(), At(2026y / 12 / 1, 0));
}

TEST_F(AttemptRecordOnFiles, StartsEmptyWithoutAFile) {
  EXPECT_TRUE(record->Levels().empty());
  EXPECT_TRUE(record->DaysPlayed().empty());
}

// A damaged file is read from the backup, the version before the last save: the record loses at
// most the last attempt.
class DamagedAttemptFile : public AttemptRecordOnFiles, public testing::WithParamInterface<TestSupport::FileDamage> {};

TEST_P(DamagedAttemptFile, FallsBackToTheBackup) {
  PlayTwoDays();
  writer.Flush();
  fs::copy_file(File(), Platform::BackupPathFor(File()), fs::copy_options::overwrite_existing);
  GetParam().apply(File());
  LogCapture log;
  Restart();
  EXPECT_EQ(CountsOf(1, 4).attempts, 3);
  EXPECT_EQ(record->DaysPlayed().size(), 2u);
  EXPECT_TRUE(log.Contains("backup"));
}

INSTANTIATE_TEST_SUITE_P(EveryDamage, DamagedAttemptFile, testing::ValuesIn(TestSupport::FileDamages()));

TEST_F(AttemptRecordOnFiles, WithoutAReadableFileOrBackupItStartsAfreshAndGoesOn) {
  PlayTwoDays();
  writer.Flush();
  fs::remove(Platform::BackupPathFor(File()));
  TestSupport::Overwrite(File(), "\x7f" "ELF garbage");
  Restart();
  EXPECT_TRUE(record->Levels().empty());
  record->AttemptEnded({2, 0, true});
  EXPECT_TRUE(record->LastSaved());
  Restart();
  EXPECT_EQ(CountsOf(2, 0).wins, 1);
  EXPECT_EQ(record->DaysPlayed().size(), 1u);
}

}  // namespace
}  // namespace Chess::Game

/*
 * Tests FirstMoveCounts, which counts the first moves chosen on each level and lists them with the
 * most chosen first. Count adds one choice under a level's number and MostChosen reads the ranking
 * back. The fixture runs on real files, and Restart replaces the object so that later answers come
 * from what was saved. The damage tests flush, change the files and then restart.
 */
#include "puzzle/tries/first_move_counts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "platform/storage/data_file.h"
#include "platform/storage/file_save_backend.h"
#include "platform/storage/save_writer.h"
#include "support/file_damage.h"
#include "support/log_capture.h"
#include "support/scoped_data_folder.h"

namespace Chess::Game {
namespace {

namespace fs = std::filesystem;

const Move kE4{12, 28, Move::Flag::PawnTwoForward};
const Move kD4{11, 27, Move::Flag::PawnTwoForward};
const Move kNf3{6, 21};

// The counts on real save files in the test's own data folder, through the writer's thread as the
// game writes them; Restart is the app closing and starting again.
class FirstMoveCountsOnFiles : public testing::Test {
 protected:
  // Flushing before the new object is built puts queued counts on disk for it to load.
  void Restart() {
    writer.Flush();
    counts.emplace(files);
  }
  fs::path File() const { return folder.Path() / (std::string(FirstMoveCounts::saveId) + ".dat"); }
  void CountSome() {
    // For level 7 this gives e4 three, Nf3 two and d4 one. The order of the calls differs from
    // that ranking, so a list in order of arrival would not pass. A failed ASSERT leaves this
    // helper but not the test that called it.
    for (const Move move : {kD4, kE4, kE4, kNf3, kE4, kNf3}) ASSERT_TRUE(counts->Count(7, move));
    ASSERT_TRUE(counts->Count(8, kNf3));
  }

  ScopedDataFolder folder;
  Platform::DiskStoreFiles disk;
  Platform::SaveWriter writer{disk};
  Platform::FileSaveBackend files{folder.Path(), writer};
  std::optional<FirstMoveCounts> counts{std::in_place, files};
};

TEST_F(FirstMoveCountsOnFiles, EachLevelsMovesMostChosenFirstAndTheEarlierOnATie) {
  EXPECT_TRUE(counts->MostChosen(7).empty());
  CountSome();
  EXPECT_EQ(counts->MostChosen(7), (std::vector<Move>{kE4, kNf3, kD4}));
  EXPECT_EQ(counts->MostChosen(8), (std::vector<Move>{kNf3}));
  EXPECT_TRUE(counts->MostChosen(9).empty());
}

TEST_F(FirstMoveCountsOnFiles, TheCountsSurviveARestartAndGoOn) {
  CountSome();
  Restart();
  EXPECT_EQ(counts->MostChosen(7), (std::vector<Move>{kE4, kNf3, kD4}));
  // The saved single d4 plus these three makes 4, past e4's 3. Had the restart lost the counts, d4
  // would lead as well, so the check above has to come first.
  for (int i = 0; i < 3; i++) ASSERT_TRUE(counts->Count(7, kD4));
  EXPECT_EQ(counts->MostChosen(7).front(), kD4);
}

// A damaged file is read from the backup, the version before the last count.
class DamagedCountsFile : public FirstMoveCountsOnFiles, public testing::WithParamInterface<TestSupport::FileDamage> {};

TEST_P(DamagedCountsFile, FallsBackToTheBackup) {
  CountSome();
  writer.Flush();
  // The copy is taken after all the counts are flushed, so the backup has to give the full
  // ranking.
  fs::copy_file(File(), Platform::BackupPathFor(File()), fs::copy_options::overwrite_existing);
  GetParam().apply(File());
  LogCapture log;
  Restart();
  EXPECT_EQ(counts->MostChosen(7), (std::vector<Move>{kE4, kNf3, kD4}));
  EXPECT_TRUE(log.Contains("backup"));
}

INSTANTIATE_TEST_SUITE_P(EveryDamage, DamagedCountsFile, testing::ValuesIn(TestSupport::FileDamages()));

TEST_F(FirstMoveCountsOnFiles, WithoutAReadableFileOrBackupTheCountsStartAfresh) {
  CountSome();
  writer.Flush();
  // Removing a file that does not exist is no error here, so the test does not depend on a backup
  // having been made.
  fs::remove(Platform::BackupPathFor(File()));
  TestSupport::Overwrite(File(), "\x7f" "ELF garbage");
  Restart();
  EXPECT_TRUE(counts->MostChosen(7).empty());
  ASSERT_TRUE(counts->Count(7, kNf3));
  Restart();
  // Nf3 alone shows that the new file works and that the earlier e4 and d4 counts have not come
  // back.
  EXPECT_EQ(counts->MostChosen(7), (std::vector<Move>{kNf3}));
}

}  // namespace
}  // namespace Chess::Game

/*
 * Runs PlayerRating against real files in a temporary data folder and compares its Glicko-2
 * results with figures worked out separately. A recorded attempt goes through the file backend to
 * the writer, which puts it on disk on its own thread, so a test has to flush the writer before it
 * reads, copies or damages the file. Restart does that and then builds a new PlayerRating, which
 * has nothing but the files to start from. The later tests put an older record, a damaged file or
 * plain garbage in its way first.
 */
#include "puzzle/rating/player_rating.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/fakes/fixed_device_clock.h"
#include "platform/storage/data_file.h"
#include "platform/storage/file_save_backend.h"
#include "platform/storage/save_store.h"
#include "platform/storage/save_writer.h"
#include "support/file_damage.h"
#include "support/log_capture.h"
#include "support/scoped_data_folder.h"

namespace Chess::Game {
namespace {

namespace fs = std::filesystem;

struct ExpectedAttempt {
  int puzzleRating;
  bool won;
  double rating, deviation, volatility;
};

// The ten attempts as tests/reference/glicko2_reference.py computes them on its own.
std::vector<ExpectedAttempt> TenAttempts() {
  // A file that does not open gives an empty list and no error here; the check for ten attempts in
  // the test of the figures catches it.
  std::ifstream in(fs::path(ZELVAR_RATING_FIXTURES) / "ten_attempts.tsv");
  std::vector<ExpectedAttempt> attempts;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream cells(line);
    ExpectedAttempt attempt{};
    // The won column has to be 0 or 1: a stream reads a bool as a number by default, and a word
    // there would stop the extraction and leave the cells after it at zero.
    cells >> attempt.puzzleRating >> attempt.won >> attempt.rating >> attempt.deviation >> attempt.volatility;
    attempts.push_back(attempt);
  }
  return attempts;
}

// The player's rating on real save files in the test's own data folder, through the writer's
// thread as the game writes them; Restart is the app closing and starting again.
class PlayerRatingOnFiles : public testing::Test {
 protected:
  void Restart() {
    // Queued writes must be on disk before the new object reads them; emplace then destroys the
    // old rating before it constructs the next.
    writer.Flush();
    rating.emplace(files, clock);
  }
  fs::path File() const { return folder.Path() / (std::string(PlayerRating::saveId) + ".dat"); }

  void PlayTenAttempts() {
    int64_t puzzle = 1;
    // The puzzles are numbered 1 to 10, which leaves 11 free for the attempt after a restart. A
    // failed ASSERT leaves this helper, not the test that called it.
    for (const ExpectedAttempt& attempt : TenAttempts()) ASSERT_TRUE(rating->RecordAttempt(puzzle++, attempt.puzzleRating, attempt.won));
  }

  // The order of the members matters: each is built from those above it, and destruction runs the
  // other way, so the rating goes first and the folder last.
  ScopedDataFolder folder;
  Platform::DiskStoreFiles disk;
  Platform::SaveWriter writer{disk};
  Platform::FileSaveBackend files{folder.Path(), writer};
  Platform::Fakes::FixedDeviceClock clock{Platform::DateTime{std::chrono::local_days{std::chrono::year{2027} / 1 / 2}} +
                                          std::chrono::hours{9}};
  std::optional<PlayerRating> rating{std::in_place, files, clock};
};

TEST_F(PlayerRatingOnFiles, StartsAt1500WithDeviation350) {
  const Glicko2Rating start = rating->Current();
  EXPECT_EQ(start.rating, 1500);
  EXPECT_EQ(start.deviation, 350);
  EXPECT_EQ(start.volatility, 0.06);
  EXPECT_TRUE(rating->History().empty());
}

TEST_F(PlayerRatingOnFiles, TenAttemptsMoveTheRatingAsGlicko2Says) {
  const std::vector<ExpectedAttempt> expected = TenAttempts();
  ASSERT_EQ(expected.size(), 10u);
  PlayTenAttempts();
  ASSERT_EQ(rating->History().size(), expected.size());
  for (size_t i = 0; i < expected.size(); i++) {
    const RatedAttempt& attempt = rating->History()[i];
    EXPECT_EQ(attempt.puzzleRating, expected[i].puzzleRating);
    EXPECT_EQ(attempt.won, expected[i].won);
    EXPECT_NEAR(attempt.rating, expected[i].rating, 1e-3) << "attempt " << i + 1;
    EXPECT_NEAR(attempt.deviation, expected[i].deviation, 1e-3) << "attempt " << i + 1;
    // Volatility starts at 0.06, where the 1e-3 allowed above would already be more than one
    // percent, so it gets a far tighter tolerance.
    EXPECT_NEAR(attempt.volatility, expected[i].volatility, 1e-7) << "attempt " << i + 1;
  }
  EXPECT_EQ(rating->Current().rating, rating->History().back().rating);
}

TEST_F(PlayerRatingOnFiles, TheRatingAndItsHistorySurviveARestart) {
  PlayTenAttempts();
  // A copy, since Restart destroys the object that the history was read from.
  const std::vector<RatedAttempt> before = rating->History();
  Restart();
  ASSERT_EQ(rating->History().size(), before.size());
  for (size_t i = 0; i < before.size(); i++) {
    EXPECT_EQ(rating->History()[i].puzzle, before[i].puzzle);
    EXPECT_DOUBLE_EQ(rating->History()[i].rating, before[i].rating);
    EXPECT_DOUBLE_EQ(rating->History()[i].deviation, before[i].deviation);
  }
  // The next attempt goes on from the stored rating, not from 1500.
  ASSERT_TRUE(rating->RecordAttempt(11, 1500, true));
  EXPECT_GT(rating->Current().rating, before.back().rating);
  EXPECT_LT(rating->Current().deviation, before.back().deviation);
}

// Each attempt keeps when it was played, through a restart; an attempt saved before attempts were
// dated reads as having no date and is still counted.
TEST_F(PlayerRatingOnFiles, AttemptsKeepTheirDateAndOldOnesReadAsUndated) {
  {
    Platform::SaveStore old(PlayerRating::saveId, files);
    // A record without a played element, whose rating of 1550 differs from the starting 1500, so
    // that the check of the current rating shows it was counted.
    old.Add(PlayerRating::historyKey,
            std::string("<ArrayOfRatedAttempt><RatedAttempt><puzzle>7</puzzle><puzzleRating>1400</puzzleRating>"
                        "<won>true</won><rating>1550</rating><deviation>300</deviation><volatility>0.06</volatility>"
                        "</RatedAttempt></ArrayOfRatedAttempt>"));
    ASSERT_TRUE(old.Save());
  }
  Restart();
  ASSERT_EQ(rating->History().size(), 1u);
  EXPECT_EQ(rating->History()[0].played, Platform::kMinDateTime);
  EXPECT_EQ(rating->Current().rating, 1550);
  const Platform::DateTime later = clock.Now() + std::chrono::hours{30};
  clock.Set(later);
  ASSERT_TRUE(rating->RecordAttempt(8, 1500, false));
  // The second restart shows that the undated attempt is still undated after being saved again
  // beside a dated one.
  Restart();
  ASSERT_EQ(rating->History().size(), 2u);
  EXPECT_EQ(rating->History()[0].played, Platform::kMinDateTime);
  EXPECT_EQ(rating->History()[1].played, later);
}

// A damaged file is read from the backup, the version before the last save: the rating loses at
// most that last attempt and carries on.
class DamagedRatingFile : public PlayerRatingOnFiles, public testing::WithParamInterface<TestSupport::FileDamage> {};

TEST_P(DamagedRatingFile, FallsBackToTheBackup) {
  PlayTenAttempts();
  writer.Flush();
  const std::vector<RatedAttempt> before = rating->History();
  // The backup is made equal to the current file, so all ten attempts must come back; a backup
  // left by the last save could be one attempt short.
  fs::copy_file(File(), Platform::BackupPathFor(File()), fs::copy_options::overwrite_existing);
  GetParam().apply(File());
  LogCapture log;
  Restart();
  ASSERT_EQ(rating->History().size(), before.size());
  EXPECT_DOUBLE_EQ(rating->Current().rating, before.back().rating);
  EXPECT_TRUE(log.Contains("backup"));
}

INSTANTIATE_TEST_SUITE_P(EveryDamage, DamagedRatingFile, testing::ValuesIn(TestSupport::FileDamages()));

TEST_F(PlayerRatingOnFiles, WithoutAReadableFileOrBackupItStartsAfreshAndGoesOn) {
  PlayTenAttempts();
  writer.Flush();
  fs::remove(Platform::BackupPathFor(File()));
  // The literal is split because E is a hexadecimal digit and would otherwise be read as part of
  // the \x7f escape.
  TestSupport::Overwrite(File(), "\x7f" "ELF garbage");
  Restart();
  EXPECT_TRUE(rating->History().empty());
  EXPECT_EQ(rating->Current().rating, 1500);
  ASSERT_TRUE(rating->RecordAttempt(1, 1000, true));
  Restart();
  EXPECT_EQ(rating->History().size(), 1u);
}

}  // namespace
}  // namespace Chess::Game

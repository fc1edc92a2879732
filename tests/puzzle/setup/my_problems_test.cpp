/*
 * Tests MyProblems, which keeps a player's chess problems with their solution lines, mirrors them
 * into a level group and exports them as FEN and PGN. The fixture joins a save backend on real
 * files to one group and one progress entry, and the object under test changes both as problems
 * are kept or deleted. What was saved is checked by a Restart, which flushes the writer and loads
 * again. The damage tests spoil the file between a flush and that Restart.
 */
#include "puzzle/setup/my_problems.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "chess/move.h"
#include "platform/device/in_memory_clipboard.h"
#include "platform/fakes/in_memory_storage.h"
#include "platform/storage/data_file.h"
#include "platform/storage/file_save_backend.h"
#include "platform/storage/save_writer.h"
#include "puzzle/catalogue/level_record.h"
#include "support/file_damage.h"
#include "support/log_capture.h"
#include "support/scoped_data_folder.h"

namespace Chess::Game {
namespace {

namespace fs = std::filesystem;

// Two sound problems and the lines the solver proves for them.
constexpr const char* kMateInTwo = "KR5Q/8/8/2Np4/N1k5/1r1r4/B7/4b3 w - - 0 1";
// Squares count from a1 = 0 along each rank: 34 = 4 * 8 + 2 is c5 and 51 = 6 * 8 + 3 is d7. The
// line alternates sides and ends on the mating move, so a mate in two has three entries.
const std::vector<Move> kMateInTwoLine = {Move(34, 51), Move(19, 27), Move(51, 36)};  // Nd7 Rd4 Ne5#
constexpr const char* kBackRank = "6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1";
const std::vector<Move> kBackRankLine = {Move(3, 59)};  // Rd8#

// My problems on real save files in the test's own data folder, written through the writer's
// thread as the game writes them, with the game's group and progress for it; Restart is the app
// closing and starting again.
class MyProblemsOnFiles : public testing::Test {
 protected:
  MyProblemsOnFiles() { Restart(); }

  // The flush comes first so that queued saves are on disk before the load. Progress is rebuilt
  // with one blank entry per loaded level to keep its indexes in step with the group, so stars and
  // bookmarks set earlier do not survive this call.
  void Restart() {
    writer.Flush();
    group = MyProblems::GroupOf(MyProblems::Load(files));
    progress.assign(1, {});
    progress[0].levelsData.resize(group.levels.size());
    problems.emplace(files, clipboard, MyProblems::Load(files), OwnGroupPlace{group, progress, 0, [this] { progressSaves++; }});
  }
  fs::path File() const { return folder.Path() / (std::string(MyProblems::saveId) + ".dat"); }

  // Order matters here: the writer uses the disk and the backend uses the writer, so each is built
  // after what it depends on and destroyed before it.
  ScopedDataFolder folder;
  Platform::DiskStoreFiles disk;
  Platform::SaveWriter writer{disk};
  Platform::FileSaveBackend files{folder.Path(), writer};
  Platform::InMemoryClipboard clipboard;
  ::Mate group;
  std::vector<SaveData::MateSaveDate> progress;
  int progressSaves = 0;
  std::optional<MyProblems> problems;
};

TEST_F(MyProblemsOnFiles, AKeptProblemIsALevelOfTheGroupAndSurvivesARestart) {
  EXPECT_EQ(problems->Count(), 0);
  EXPECT_TRUE(group.playersOwn) << "the group is there before anything is kept";
  ASSERT_TRUE(problems->Keep(kMateInTwo, kMateInTwoLine));
  ASSERT_TRUE(problems->Keep(kBackRank, kBackRankLine));
  EXPECT_FALSE(problems->Keep(kBackRank, kBackRankLine)) << "kept once";
  EXPECT_EQ(group.levels.size(), 2u) << "the group follows at once";
  // The count matches the defender's replies in the line: one among three half-moves, none in a
  // single mating move.
  EXPECT_EQ(group.mateCounts, (std::vector<int>{1, 0}));

  Restart();
  ASSERT_EQ(problems->Count(), 2);
  EXPECT_EQ(problems->FenOf(0), kMateInTwo);
  EXPECT_EQ(problems->IndexOf(kBackRank), 1);
  ASSERT_EQ(group.levels.size(), 2u);
  // The level plays the proven line: the solver's moves and the defender's, hints from the first.
  const LevelRecord level = ParseLevelRecord(group.levels[0], group.mateCounts[0]);
  EXPECT_EQ(level.fen, kMateInTwo);
  EXPECT_EQ(level.solverMoves, (std::vector<Move>{Move(34, 51), Move(51, 36)}));
  EXPECT_EQ(level.defenderReplies, std::vector<Move>{Move(19, 27)});
  EXPECT_NE(ParseLevelRecord(group.levels[0], 1).identifier, ParseLevelRecord(group.levels[1], 0).identifier);
}

TEST_F(MyProblemsOnFiles, ADeletedProblemTakesItsStarsAndBookmarkWithIt) {
  ASSERT_TRUE(problems->Keep(kMateInTwo, kMateInTwoLine));
  ASSERT_TRUE(problems->Keep(kBackRank, kBackRankLine));
  // Indexing is valid because Keep has grown levelsData, which had no entries after the fixture's
  // first load.
  progress[0].levelsData[0].stars = 1;
  progress[0].levelsData[1].stars = 3;
  progress[0].levelsData[1].isBookMarked = true;
  progress[0].bookmarkedList = {1};
  problems->Delete(0);
  EXPECT_EQ(problems->Count(), 1);
  ASSERT_EQ(progress[0].levelsData.size(), 1u);
  EXPECT_EQ(progress[0].levelsData[0].stars, 3) << "the later problem keeps its stars as it moves up";
  // The list holds level indexes, so once level 0 is gone the entry 1 has to become 0.
  EXPECT_EQ(progress[0].bookmarkedList, std::vector<int32_t>{0});
  // One save in total also means that neither Keep ran the callback.
  EXPECT_EQ(progressSaves, 1) << "the moved progress is saved with the problems";
  Restart();
  ASSERT_EQ(problems->Count(), 1);
  EXPECT_EQ(problems->FenOf(0), kBackRank);
}

TEST_F(MyProblemsOnFiles, ExportPutsTheFenAndThePgnOfTheProvenLineOnTheClipboard) {
  ASSERT_TRUE(problems->Keep(kMateInTwo, kMateInTwoLine));
  problems->Export(0);
  EXPECT_EQ(clipboard.GetText(), std::string(kMateInTwo) +
                                     "\n\n[Event \"My problems\"]\n[SetUp \"1\"]\n[FEN \"" + kMateInTwo +
                                     "\"]\n\n1. Nd7 Rd4 2. Ne5# *\n");
}

TEST(MyProblemsPgn, ABlackKeyStartsWithTheEllipsis) {
  Platform::Fakes::InMemorySaveBackend saves;
  Platform::InMemoryClipboard clipboard;
  ::Mate group;
  std::vector<SaveData::MateSaveDate> progress(1);
  MyProblems problems(saves, clipboard, {}, OwnGroupPlace{group, progress, 0, {}});
  // 59 to 3 is d8 to d1.
  ASSERT_TRUE(problems.Keep("3r2k1/5ppp/8/8/8/8/5PPP/6K1 b - - 0 1", {Move(59, 3)}));
  EXPECT_NE(problems.PgnOf(0).find("\n\n1... Rd1# *\n"), std::string::npos) << problems.PgnOf(0);
}

// A damaged file is read from the backup, the version before the last save: at most the problem
// kept last is lost.
class DamagedProblemsFile : public MyProblemsOnFiles, public testing::WithParamInterface<TestSupport::FileDamage> {};

TEST_P(DamagedProblemsFile, FallsBackToTheBackup) {
  ASSERT_TRUE(problems->Keep(kMateInTwo, kMateInTwoLine));
  // Without this flush the copy below could miss the first problem, the one the test expects back.
  writer.Flush();
  fs::copy_file(File(), Platform::BackupPathFor(File()), fs::copy_options::overwrite_existing);
  ASSERT_TRUE(problems->Keep(kBackRank, kBackRankLine));
  writer.Flush();
  GetParam().apply(File());
  // Capturing starts just before the reload, so the backup message has to come from reading the
  // damaged file.
  LogCapture log;
  Restart();
  ASSERT_EQ(problems->Count(), 1);
  EXPECT_EQ(problems->FenOf(0), kMateInTwo);
  EXPECT_TRUE(log.Contains("backup"));
}

INSTANTIATE_TEST_SUITE_P(EveryDamage, DamagedProblemsFile, testing::ValuesIn(TestSupport::FileDamages()));

TEST_F(MyProblemsOnFiles, WithoutAReadableFileOrBackupItStartsEmptyAndGoesOn) {
  ASSERT_TRUE(problems->Keep(kMateInTwo, kMateInTwoLine));
  writer.Flush();
  fs::remove(Platform::BackupPathFor(File()));
  // The literal is split because a hex escape takes in every hex digit after it, and the E of ELF
  // is one.
  TestSupport::Overwrite(File(), "\x7f" "ELF garbage");
  Restart();
  EXPECT_EQ(problems->Count(), 0);
  ASSERT_TRUE(problems->Keep(kBackRank, kBackRankLine));
  Restart();
  EXPECT_EQ(problems->Count(), 1);
}

}  // namespace
}  // namespace Chess::Game

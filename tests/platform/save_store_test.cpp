#include "platform/storage/file_save_backend.h"
#include "platform/storage/save_store.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <vector>

#include "platform/storage/data_file.h"
#include "support/file_damage.h"
#include "support/log_capture.h"
#include "support/scoped_data_folder.h"

namespace {

namespace fs = std::filesystem;
using Platform::FileSaveBackend;
using Platform::SaveStore;
using TestSupport::FileDamage;
using TestSupport::Overwrite;

class SaveStoreTest : public testing::Test {
 protected:
  // Mirrors the backend's naming, so "Chess Save" is looked for as "Chess Save.dat" directly in
  // the folder.
  fs::path FileOf(std::string_view name) const { return folder / (std::string(name) + ".dat"); }

  // What a later run of the game would read: a new backend and a new store object.
  std::optional<std::int32_t> ReadAfterRestart(std::string_view name, std::string_view key) {
    FileSaveBackend restarted(folder);
    SaveStore store(name, restarted);
    // No value means that nothing could be loaded, while -1 means that a file was loaded without
    // an integer under the key. Tests can therefore tell a lost file from a lost entry.
    if (!store.Load()) return std::nullopt;
    return store.GetInt(key, -1);
  }

  // Each call uses a new store, so the saved version holds just this one key. A failed assertion
  // returns from this helper only; the calling test goes on, already marked as failed.
  void SaveInt(std::string_view name, std::string_view key, std::int32_t value) {
    SaveStore store(name, backend);
    store.Add(key, value);
    ASSERT_TRUE(store.Save());
  }

  // The path comes from dataFolder and the backend is built on the path, so this order of
  // declaration must stay.
  ScopedDataFolder dataFolder;
  fs::path folder = dataFolder.Path();
  FileSaveBackend backend{folder};
};

TEST_F(SaveStoreTest, TypedValuesKeepTheirValuesAcrossARestart) {
  SaveStore store("Sound", backend);
  store.Add("sfx", 0.35f);
  store.Add("hint", std::int32_t{12});
  // The two keys differ only by the trailing space and must stay separate entries; trimming keys
  // would merge them.
  store.Add("MATE_DATA_KEY ", std::string("with space"));
  store.Add("MATE_DATA_KEY", std::string("without"));
  ASSERT_TRUE(store.Save());
  EXPECT_FALSE(store.HasKey("sfx"));  // Save leaves the object empty

  FileSaveBackend restarted(folder);
  SaveStore reopened("Sound", restarted);
  ASSERT_TRUE(reopened.Load());
  EXPECT_EQ(reopened.GetFloat("sfx"), 0.35f);
  EXPECT_EQ(reopened.GetInt("hint", 0), 12);
  EXPECT_EQ(reopened.GetString("MATE_DATA_KEY "), "with space");
  EXPECT_EQ(reopened.GetString("MATE_DATA_KEY"), "without");
}

TEST_F(SaveStoreTest, AbsentKeysAndOtherTypesGiveTheDefault) {
  SaveStore store("Currency", backend);
  // The key holds a float, so asking for an integer must give the default 3 and a log line, not
  // 0.5 cut down to 0.
  store.Add("hint", 0.5f);
  LogCapture log;
  EXPECT_EQ(store.GetInt("hint", 3), 3);
  EXPECT_TRUE(log.Contains("another type"));
  EXPECT_EQ(store.GetInt("missing", 4), 4);
  EXPECT_EQ(store.GetString("missing"), std::nullopt);
}

TEST_F(SaveStoreTest, ReplacingAKeyWarnsUnlessTold) {
  SaveStore store("Currency", backend);
  store.Add("hint", 1);
  {
    // The inner scope ends this capture before the next one begins, so the warning looked for
    // below belongs to the plain Add.
    LogCapture log;
    store.Add("hint", 2, /*ignoreExistingKey=*/true);
    EXPECT_TRUE(log.Lines().empty());
  }
  LogCapture log;
  store.Add("hint", 3);
  EXPECT_TRUE(log.Contains("'hint' replaced"));
  EXPECT_EQ(store.GetInt("hint", 0), 3);
}

TEST_F(SaveStoreTest, EmptyNameMeansGamedata) {
  SaveInt("", "k", 1);
  EXPECT_TRUE(fs::exists(FileOf("gamedata")));
  EXPECT_EQ(SaveStore("", backend).Name(), "gamedata");
}

TEST_F(SaveStoreTest, MissingFileLoadsNothingAndSaysSo) {
  LogCapture log;
  SaveStore store("Chess Save", backend);
  EXPECT_FALSE(store.Load());
  EXPECT_TRUE(log.Contains("does not exist"));
}

TEST_F(SaveStoreTest, DisposeForgetsMemoryButNotTheFile) {
  SaveInt("Currency", "hint", 5);
  SaveStore store("Currency", backend);
  ASSERT_TRUE(store.Load());
  store.Dispose();
  EXPECT_FALSE(store.HasKey("hint"));
  EXPECT_EQ(ReadAfterRestart("Currency", "hint"), 5);
}

TEST_F(SaveStoreTest, DeleteRemovesTheFileAndItsBackupForGood) {
  SaveInt("Currency", "hint", 5);
  SaveInt("Currency", "hint", 6);  // the second save leaves a backup of the first
  ASSERT_TRUE(fs::exists(Platform::BackupPathFor(FileOf("Currency"))));
  EXPECT_TRUE(SaveStore("Currency", backend).Delete());
  // The second call finds nothing left to remove and reports that with false.
  EXPECT_FALSE(SaveStore("Currency", backend).Delete());
  // Load falls back to a backup when the main file is gone, so getting no value here shows that
  // the backup was deleted too.
  EXPECT_EQ(ReadAfterRestart("Currency", "hint"), std::nullopt);
}

TEST_F(SaveStoreTest, NamesThatWouldLeaveTheFolderAreRefused) {
  // These cover a step up to the parent, a subfolder, and the two special names for the folder
  // itself and its parent.
  for (const std::string_view name : {"../escape", "a/b", ".", ".."}) {
    LogCapture log;
    SaveStore store(name, backend);
    store.Add("k", 1);
    EXPECT_FALSE(store.Save()) << name;
    EXPECT_FALSE(store.Load()) << name;
    EXPECT_TRUE(log.Contains("refused")) << name;
  }
  EXPECT_FALSE(fs::exists(folder.parent_path() / "escape.dat"));
}

// The file the game reads is damaged or gone; the previous version is still in the backup.
std::vector<FileDamage> DamagesAndLosses() {
  // Adds two losses to the shared kinds of damage: no file at all, and a directory under the
  // file's name, which exists but cannot be read as a save.
  std::vector<FileDamage> cases = TestSupport::FileDamages();
  cases.push_back({"missing", [](const fs::path& file) { fs::remove(file); }});
  cases.push_back({"a folder in its place", [](const fs::path& file) {
                     fs::remove(file);
                     fs::create_directory(file);
                   }});
  return cases;
}

// GoogleTest accepts only letters, digits and underscores in these names, so the description goes
// through NamePart first.
std::string DamageName(const testing::TestParamInfo<FileDamage>& info) {
  return TestSupport::NamePart(info.param.what);
}

class DamagedSaveFile : public SaveStoreTest, public testing::WithParamInterface<FileDamage> {};

TEST_P(DamagedSaveFile, FallsBackToTheBackupAndLogsIt) {
  // After these two saves the file holds 2 and the backup holds 1. Reading 1 below therefore
  // proves that the backup was used.
  SaveInt("Chess Save", "version", 1);
  SaveInt("Chess Save", "version", 2);
  GetParam().apply(FileOf("Chess Save"));

  LogCapture log;
  EXPECT_EQ(ReadAfterRestart("Chess Save", "version"), 1);
  EXPECT_TRUE(log.Contains("using its backup"));
}

TEST_P(DamagedSaveFile, WithADamagedBackupTooStartsFreshAndLogsIt) {
  SaveInt("Chess Save", "version", 1);
  SaveInt("Chess Save", "version", 2);
  GetParam().apply(FileOf("Chess Save"));
  // The backup now ends in the middle of its header, so neither version can be decoded.
  Overwrite(Platform::BackupPathFor(FileOf("Chess Save")), "zelvar-store 1 12");

  LogCapture log;
  EXPECT_EQ(ReadAfterRestart("Chess Save", "version"), std::nullopt);
  EXPECT_TRUE(log.Contains("Backup"));
  EXPECT_TRUE(log.Contains("starting with no data"));
}

INSTANTIATE_TEST_SUITE_P(Damage, DamagedSaveFile, testing::ValuesIn(DamagesAndLosses()), DamageName);

// A damaged file is never kept as the backup: after a recovery, the backup it came from is the
// only good version left, and the next save must not replace it.
using UndecodableSaveFile = DamagedSaveFile;

// Runs on the same fixture under a second suite name, so that it can be given only the damages to
// an existing file, without the cases where the file is missing or a folder.
TEST_P(UndecodableSaveFile, TheNextSaveKeepsTheBackupItWasRecoveredFrom) {
  SaveInt("Chess Save", "version", 1);
  SaveInt("Chess Save", "version", 2);
  GetParam().apply(FileOf("Chess Save"));
  ASSERT_EQ(ReadAfterRestart("Chess Save", "version"), 1);

  // The damaged file is overwritten without first being copied to the backup, so the backup still
  // holds 1 while the file now holds 3.
  SaveInt("Chess Save", "version", 3);
  EXPECT_EQ(ReadAfterRestart("Chess Save", "version"), 3);
  // Damaging the file again exposes the backup: 1 shows it was kept, whereas any other result
  // would mean the previous save had touched it.
  GetParam().apply(FileOf("Chess Save"));
  EXPECT_EQ(ReadAfterRestart("Chess Save", "version"), 1) << "the backup still holds the recovered version";

  // Saving 4 again replaces a damaged file and leaves the backup at 1. Saving 5 then finds a sound
  // file holding 4 and makes that the backup, which the removal below brings to light.
  SaveInt("Chess Save", "version", 4);
  SaveInt("Chess Save", "version", 5);
  fs::remove(FileOf("Chess Save"));
  EXPECT_EQ(ReadAfterRestart("Chess Save", "version"), 4) << "a sound file becomes the backup again";
}

INSTANTIATE_TEST_SUITE_P(Damage, UndecodableSaveFile, testing::ValuesIn(TestSupport::FileDamages()), DamageName);

// A file that reads fine but whose record under one key cannot be rebuilt: the record is taken from
// the backup when that version holds it whole.
struct RecordCase {
  const char* what;
  std::vector<Platform::StoreValue> savedVersions;  // what each save put under the key, oldest first
  // Empty when no saved version holds a readable list, so the caller gets no record instead of an
  // empty one.
  std::optional<std::vector<std::int32_t>> expected;
  const char* logLine;
};

// GoogleTest finds this overload by argument lookup and prints the description instead of the raw
// bytes of the parameter.
void PrintTo(const RecordCase& record, std::ostream* out) { *out << record.what; }

const std::string scoresText = Platform::ToXmlText(std::vector<std::int32_t>{3, 5});
// Well-formed XML, so it is the shape that fails to match a list of integers and not the parsing.
const std::string wrongShape = "<Nonsense><stars>lots</stars></Nonsense>";

class UnreadableRecord : public SaveStoreTest, public testing::WithParamInterface<RecordCase> {};

TEST_P(UnreadableRecord, IsTakenFromTheBackupWhenThatVersionHoldsIt) {
  // With two versions the first ends up in the backup; with a single one there is no backup to
  // turn to.
  for (const Platform::StoreValue& version : GetParam().savedVersions) {
    SaveStore store("Chess Save", backend);
    store.Add("scores_lists", version);
    ASSERT_TRUE(store.Save());
  }
  LogCapture log;
  SaveStore store("Chess Save", backend);
  // Loading succeeds because the file itself is intact. The bad record is noticed only when it is
  // asked for by type, and the backup is consulted for that key.
  ASSERT_TRUE(store.Load());
  EXPECT_EQ(store.GetDeserialized<std::vector<std::int32_t>>("scores_lists"), GetParam().expected);
  EXPECT_TRUE(log.Contains(GetParam().logLine));
}

INSTANTIATE_TEST_SUITE_P(
    Versions, UnreadableRecord,
    testing::Values(
        RecordCase{"wrong shape over a good backup", {scoresText, wrongShape}, std::vector{3, 5}, "read from its backup"},
        RecordCase{"a number over a good backup", {scoresText, 7}, std::vector{3, 5}, "read from its backup"},
        RecordCase{"wrong shape in both versions", {wrongShape, wrongShape}, std::nullopt,
                   "not readable in its backup either"},
        RecordCase{"wrong shape and no backup", {wrongShape}, std::nullopt, "has no backup"}),
    [](const testing::TestParamInfo<RecordCase>& info) {
      // Spaces are not allowed in a test name, so "wrong shape and no backup" becomes
      // "wrongshapeandnobackup".
      std::string name = info.param.what;
      std::erase(name, ' ');
      return name;
    });

// Links planted at the temporary names a save writes through must not make it write elsewhere.
TEST_F(SaveStoreTest, LinksAtTheTemporaryNamesAreReplacedNotFollowed) {
  // A first version must exist before the links are planted, so that the next save writes a backup
  // as well as the file and meets both temporary names.
  SaveInt("Chess Save", "version", 1);
  const fs::path elsewhere = folder / "elsewhere";
  fs::create_directory(elsewhere);
  for (const char* name : {"Chess Save.dat.tmp", "Chess Save.dat.bak.tmp"}) {
    // The link targets hold known text; a save that wrote through a link would change it.
    Overwrite(elsewhere / name, "precious");
    fs::create_symlink(elsewhere / name, folder / name);
  }

  SaveInt("Chess Save", "version", 2);
  for (const char* name : {"Chess Save.dat.tmp", "Chess Save.dat.bak.tmp"})
    EXPECT_EQ(TestSupport::ContentOf(elsewhere / name), "precious") << name;
  EXPECT_EQ(ReadAfterRestart("Chess Save", "version"), 2);
  // With the file gone, the read below can only be answered by the backup, which was also written
  // past a planted link.
  fs::remove(FileOf("Chess Save"));
  EXPECT_EQ(ReadAfterRestart("Chess Save", "version"), 1) << "the backup was kept as well";
}

TEST_F(SaveStoreTest, AFailedSaveKeepsTheOldFileAndReportsFalse) {
  SaveInt("Chess Save", "version", 1);
  fs::create_directory(folder / "Chess Save.dat.tmp");  // the temporary file cannot be created
  // A directory with something in it is not removed by a plain remove, so a save that clears the
  // temporary name first is blocked as well.
  fs::create_directory(folder / "Chess Save.dat.tmp" / "blocker");

  LogCapture log;
  SaveStore store("Chess Save", backend);
  store.Add("version", 2);
  EXPECT_FALSE(store.Save());
  EXPECT_TRUE(log.Contains("could not be written"));
  EXPECT_EQ(ReadAfterRestart("Chess Save", "version"), 1);
}

// A save cut short by a full disk, as a file-size limit makes it: the write stops part-way. The
// limit's signal is ignored, so the write's error is what the save sees, as on a full disk.
class FullDisk {
 public:
  explicit FullDisk(rlim_t bytesLeft) : oldHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    const rlimit full{bytesLeft, old_.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &full);
  }
  ~FullDisk() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  rlimit old_{};
  void (*oldHandler_)(int);
};

TEST_F(SaveStoreTest, ASaveCutShortLeavesNoPartialFileAndTheNextOneIsWhole) {
  SaveInt("Chess Save", "version", 1);
  const std::string history(64 * 1024, '7');  // more than the disk has left
  {
    const FullDisk full(16 * 1024);
    SaveStore store("Chess Save", backend);
    store.Add("version", 2);
    store.Add("scores_lists", history);
    EXPECT_FALSE(store.Save());
  }
  std::vector<fs::path> left;
  for (const auto& entry : fs::directory_iterator(folder)) left.push_back(entry.path().filename());
  EXPECT_EQ(left, std::vector<fs::path>{"Chess Save.dat"}) << "the partial temporary file takes no space";
  EXPECT_EQ(ReadAfterRestart("Chess Save", "version"), 1);

  SaveStore store("Chess Save", backend);
  store.Add("version", 3);
  store.Add("scores_lists", history);
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(ReadAfterRestart("Chess Save", "version"), 3);
}

// A file far larger than any save (junk, or planted) is not read into memory; the backup is used
// as for any damage. The large version here is otherwise sound, so only its size refuses it.
TEST_F(SaveStoreTest, AFileFarLargerThanAnySaveIsRefusedForItsBackup) {
  SaveInt("Chess Save", "version", 1);
  SaveStore store("Chess Save", backend);
  store.Add("version", 2);
  store.Add("scores_lists", std::string(Platform::kLargestDataFile, '7'));
  ASSERT_TRUE(store.Save());

  LogCapture log;
  EXPECT_EQ(ReadAfterRestart("Chess Save", "version"), 1);
  EXPECT_TRUE(log.Contains("larger than 8 MB"));
  EXPECT_TRUE(log.Contains("using its backup"));
}

}  // namespace

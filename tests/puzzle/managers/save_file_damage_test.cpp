#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

#include "platform/storage/data_file.h"
#include "platform/storage/file_save_backend.h"
#include "platform/storage/save_store.h"
#include "platform/storage/save_writer.h"
#include "support/file_damage.h"
#include "support/log_capture.h"
#include "support/scoped_data_folder.h"
#include "whole_scene.h"

namespace Chess::Game {
namespace {

namespace fs = std::filesystem;

// One save file of the game and the keys its owner puts into it.
struct StoreCase {
  const char* file;
  std::vector<const char*> keys = {};
  // What the owner logs when it has to start afresh on a file it could read.
  const char* freshStartLine = "";
};

void PrintTo(const StoreCase& store, std::ostream* out) { *out << store.file; }

std::string TestNameOf(const testing::TestParamInfo<StoreCase>& info) {
  std::string name = info.param.file;
  std::erase_if(name, [](char c) { return c == ' ' || c == '_'; });
  return name;
}

// The scene on real save files in the test's own data folder, written through the writer's
// thread as the game writes them.
class SceneOnSaveFiles : public WholeScene {
 protected:
  SceneOnSaveFiles() {
    storage = &files;
    Launch();
    fresh = Summary();
  }
  // The scene saves as it closes, while the files are still there.
  ~SceneOnSaveFiles() override { Close(); }

  // The app quits: once it has, its saves are on disk, for the test to damage.
  void Close() {
    WholeScene::Close();
    writer.Flush();
  }

  // A little of everything: a solved puzzle, its score, today's challenge, a spent hint and the
  // reward reminder that follows; then the app starts again on it.
  void MakeProgress() {
    StartPuzzle(0, 0);
    Play("a1a8");
    dailyManager->startDailyChallenge();
    Play("a1a8");
    currency->trySpent("hint", 1);
    currency->trySpent("hint", 1);
    Launch();
  }

  // Saves the text under each key, as a newer or broken build of the game might have written it;
  // the version it replaces becomes the backup.
  void SaveText(const char* file, const std::vector<const char*>& keys, const std::string& text) {
    Platform::SaveStore store(file, files);
    for (const char* key : keys) store.Add(key, text);
    ASSERT_TRUE(store.Save());
  }

  // What each save file's owner holds, by file.
  std::map<std::string, std::string> Summary() const {
    const auto& challenge = dailyManager->data;
    std::string scoreText;
    for (const int score : scores->getListByMateIndex(0)) scoreText += std::to_string(score) + " ";
    return {
        {"SAVE_FILE_KEY", "stars " + std::to_string(game->mateSaveData[0].levelsData[0].stars) + ", open " +
                              std::to_string(game->mateSaveData[0].activeLevels)},
        {"Chess Save", scoreText},
        {"Daily Challenge Key", "open " + std::to_string(challenge.completedLevels) + ", solved " +
                                    std::to_string(challenge.completedLevelsList.size()) + ", played " +
                                    std::to_string(challenge.isLevelPlayed)},
        {"Currency", "hints " + std::to_string(currency->getAmount("hint"))},
        {"Game_Helper_Data", "reward planned " + std::to_string(reminders->hintData.isRewardSheduled)},
    };
  }

  ScopedDataFolder folder;
  Platform::DiskStoreFiles disk;
  Platform::SaveWriter writer{disk};
  Platform::FileSaveBackend files{folder.Path(), writer};
  std::map<std::string, std::string> fresh;
};

class DamagedSaveFile : public SceneOnSaveFiles, public testing::WithParamInterface<StoreCase> {
 protected:
  fs::path File() const { return folder.Path() / (std::string(GetParam().file) + ".dat"); }
};

TEST_P(DamagedSaveFile, GarbageInTheFileFallsBackToTheBackup) {
  MakeProgress();
  const std::map<std::string, std::string> before = Summary();
  ASSERT_NE(before.at(GetParam().file), fresh.at(GetParam().file)) << "the story changed this file";
  Close();
  fs::copy_file(File(), Platform::BackupPathFor(File()), fs::copy_options::overwrite_existing);
  std::ofstream(File(), std::ios::binary | std::ios::trunc) << "\x7f" "ELF garbage";

  LogCapture log;
  Launch();
  EXPECT_EQ(Summary(), before);
  EXPECT_TRUE(log.Contains("using its backup"));
}

TEST_P(DamagedSaveFile, AFolderInItsPlaceStartsAfreshSaysSoAndPlayGoesOn) {
  MakeProgress();
  std::map<std::string, std::string> expected = Summary();
  Close();
  fs::remove(Platform::BackupPathFor(File()));
  fs::remove(File());
  fs::create_directory(File());

  LogCapture log;
  Launch();
  expected[GetParam().file] = fresh.at(GetParam().file);
  // The starting hints come back with a fresh currency, and a player with hints is owed no reward.
  if (GetParam().file == std::string("Currency")) expected["Game_Helper_Data"] = fresh.at("Game_Helper_Data");
  EXPECT_EQ(Summary(), expected) << "only this file's data is lost";
  EXPECT_TRUE(log.Contains("starting with no data"));
  StartPuzzle(0, 1);
  Play("f1f8");
  EXPECT_TRUE(gameScreen.levelCompleted);
  Close();
  EXPECT_TRUE(fs::is_directory(File()));
}

INSTANTIATE_TEST_SUITE_P(EverySaveFile, DamagedSaveFile,
                         testing::Values(StoreCase{"SAVE_FILE_KEY"}, StoreCase{"Chess Save"},
                                         StoreCase{"Daily Challenge Key"}, StoreCase{"Currency"},
                                         StoreCase{"Game_Helper_Data"}),
                         TestNameOf);

// The real save files, with a look at one file's backup after every save of it.
class BackupWatch final : public Platform::SaveFileBackend {
 public:
  BackupWatch(Platform::FileSaveBackend& files, std::string watched) : files_(files), watched_(std::move(watched)) {}

  std::optional<Platform::StoreDictionary> Read(std::string_view name) override { return files_.Read(name); }
  std::optional<Platform::StoreDictionary> ReadBackup(std::string_view name) override { return files_.ReadBackup(name); }
  bool Write(std::string_view name, const Platform::StoreDictionary& dictionary) override {
    const bool written = files_.Write(name, dictionary);
    if (written && name == watched_) backupReadableAfterSave.push_back(files_.ReadBackup(name).has_value());
    return written;
  }
  bool Remove(std::string_view name) override { return files_.Remove(name); }

  std::vector<bool> backupReadableAfterSave;

 private:
  Platform::FileSaveBackend& files_;
  std::string watched_;
};

// The owner's save file is damaged after a good version went to the backup. The game recovers
// from the backup, and that backup must stay readable through every save that follows, or one
// more damaged file would lose the records: a damaged file is never kept as the backup.
class DamagedAfterBackup : public SceneOnSaveFiles,
                           public testing::WithParamInterface<std::tuple<const char*, TestSupport::FileDamage>> {
 protected:
  // The scene saves as it closes, while the watch is still there.
  ~DamagedAfterBackup() override { Close(); }

  const char* Owner() const { return std::get<0>(GetParam()); }
  fs::path File() const { return folder.Path() / (std::string(Owner()) + ".dat"); }

  void SaveAgain() {
    const std::string owner = Owner();
    if (owner == "SAVE_FILE_KEY") game->saveData();
    if (owner == "Currency") currency->Save();
    if (owner == "Game_Helper_Data") reminders->save();
  }

  BackupWatch watch{files, Owner()};
};

TEST_P(DamagedAfterBackup, TheRecoveredBackupOutlivesTheNextSaves) {
  MakeProgress();
  const std::map<std::string, std::string> before = Summary();
  ASSERT_NE(before.at(Owner()), fresh.at(Owner())) << "the story changed this file";
  Close();
  const std::optional<Platform::StoreDictionary> good = files.Read(Owner());
  fs::copy_file(File(), Platform::BackupPathFor(File()), fs::copy_options::overwrite_existing);
  std::get<1>(GetParam()).apply(File());

  storage = &watch;
  LogCapture log;
  Launch();
  ASSERT_EQ(Summary(), before);
  ASSERT_TRUE(log.Contains("using its backup"));
  SaveAgain();
  Close();

  ASSERT_FALSE(watch.backupReadableAfterSave.empty());
  EXPECT_EQ(std::count(watch.backupReadableAfterSave.begin(), watch.backupReadableAfterSave.end(), false), 0)
      << "of " << watch.backupReadableAfterSave.size() << " saves";
  EXPECT_EQ(files.Read(Owner()), good) << "the recovered records were saved again";
}

INSTANTIATE_TEST_SUITE_P(OwnersAndDamages, DamagedAfterBackup,
                         testing::Combine(testing::Values("SAVE_FILE_KEY", "Game_Helper_Data", "Currency"),
                                          testing::ValuesIn(TestSupport::FileDamages())),
                         [](const auto& info) {
                           return TestSupport::NamePart(std::get<0>(info.param)) +
                                  TestSupport::NamePart(std::get<1>(info.param).what);
                         });

// A file that reads fine but holds, under its owner's keys, XML that is not the owner's record.
using WrongShapedRecord = DamagedSaveFile;
const std::string wrongShape = "<Nonsense><stars>lots</stars></Nonsense>";

TEST_P(WrongShapedRecord, IsReadFromTheBackupAndKeptByTheNextSave) {
  MakeProgress();
  const std::map<std::string, std::string> before = Summary();
  ASSERT_NE(before.at(GetParam().file), fresh.at(GetParam().file)) << "the story changed this file";
  Close();
  SaveText(GetParam().file, GetParam().keys, wrongShape);

  LogCapture log;
  Launch();
  EXPECT_EQ(Summary(), before);
  EXPECT_TRUE(log.Contains("no readable record"));
  EXPECT_TRUE(log.Contains("read from its backup"));
  EXPECT_FALSE(log.Contains(GetParam().freshStartLine));
  Launch();
  EXPECT_EQ(Summary(), before) << "the records read from the backup were saved again";
}

TEST_P(WrongShapedRecord, InTheBackupTooStartsAfreshAndSaysSo) {
  MakeProgress();
  std::map<std::string, std::string> expected = Summary();
  Close();
  SaveText(GetParam().file, GetParam().keys, wrongShape);
  SaveText(GetParam().file, GetParam().keys, wrongShape);

  LogCapture log;
  Launch();
  expected[GetParam().file] = fresh.at(GetParam().file);
  EXPECT_EQ(Summary(), expected) << "only this file's data is lost";
  EXPECT_TRUE(log.Contains("not readable in its backup either"));
  EXPECT_TRUE(log.Contains(GetParam().freshStartLine));
}

INSTANTIATE_TEST_SUITE_P(
    EveryRecordFile, WrongShapedRecord,
    testing::Values(StoreCase{"SAVE_FILE_KEY", {"MATE_DATA_KEY "}, "starting with fresh progress"},
                    StoreCase{"Chess Save", {"scores_lists"}, "holds no score histories"},
                    StoreCase{"Daily Challenge Key", {"Daily Data Key"}, "holds no challenge record"},
                    StoreCase{"Game_Helper_Data",
                              {"Hint Last End", "daily challenge", "daily Notification", "weekly Notification"},
                              "it starts afresh"}),
    TestNameOf);

// Amounts are plain numbers, not records: one that is not a number counts 0, as an absent one does.
TEST_F(SceneOnSaveFiles, AnAmountThatIsNotANumberCountsZero) {
  MakeProgress();
  std::map<std::string, std::string> expected = Summary();
  Close();
  SaveText("Currency", {"hint"}, wrongShape);

  LogCapture log;
  Launch();
  expected["Currency"] = "hints 0";
  EXPECT_EQ(Summary(), expected);
  EXPECT_TRUE(log.Contains("another type"));
}

}  // namespace
}  // namespace Chess::Game

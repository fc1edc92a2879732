#include <filesystem>
#include <fstream>
#include <map>

#include "support/log_capture.h"
#include "support/scoped_data_folder.h"
#include "platform/atomic_file.h"
#include "platform/save_store.h"
#include "whole_scene.h"

namespace Chess::Game {
namespace {

namespace fs = std::filesystem;

// One save file of the game and the keys its owner puts into it.
struct StoreCase {
  const char* file;
  std::vector<const char*> keys;
  // What the owner holds after reading a record of the wrong shape; empty when it starts afresh.
  const char* afterWrongShape = "";
};

void PrintTo(const StoreCase& store, std::ostream* out) { *out << store.file; }

// The scene on real save files in the test's own data folder.
class DamagedSaveFile : public WholeScene, public testing::WithParamInterface<StoreCase> {
 protected:
  DamagedSaveFile() {
    storage = &files;
    Launch();
    fresh = Summary();
  }
  // The scene saves as it closes, while the files are still there.
  ~DamagedSaveFile() override { Close(); }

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

  fs::path File() const { return folder.Path() / (std::string(GetParam().file) + ".dat"); }

  ScopedDataFolder folder;
  Platform::FileSaveBackend files{folder.Path()};
  std::map<std::string, std::string> fresh;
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

TEST_P(DamagedSaveFile, ARecordOfTheWrongShapeIsLoggedAndNotUsed) {
  MakeProgress();
  std::map<std::string, std::string> expected = Summary();
  Close();
  Platform::SaveStore store(GetParam().file, files);
  for (const char* key : GetParam().keys) store.Add(key, std::string("<Nonsense><stars>lots</stars></Nonsense>"));
  ASSERT_TRUE(store.Save());

  LogCapture log;
  Launch();
  const std::string afterWrongShape = GetParam().afterWrongShape;
  expected[GetParam().file] = afterWrongShape.empty() ? fresh.at(GetParam().file) : afterWrongShape;
  EXPECT_EQ(Summary(), expected);
  EXPECT_TRUE(log.Contains("no readable record") || log.Contains("another type"));
}

INSTANTIATE_TEST_SUITE_P(
    EverySaveFile, DamagedSaveFile,
    testing::Values(StoreCase{"SAVE_FILE_KEY", {"MATE_DATA_KEY "}}, StoreCase{"Chess Save", {"scores_lists"}},
                    StoreCase{"Daily Challenge Key", {"Daily Data Key"}},
                    // A stored amount that is not a number counts 0, as an absent one does.
                    StoreCase{"Currency", {"hint"}, "hints 0"},
                    StoreCase{"Game_Helper_Data",
                              {"Hint Last End", "daily challenge", "daily Notification", "weekly Notification"}}),
    [](const testing::TestParamInfo<StoreCase>& info) {
      std::string name = info.param.file;
      std::erase_if(name, [](char c) { return c == ' ' || c == '_'; });
      return name;
    });

}  // namespace
}  // namespace Chess::Game

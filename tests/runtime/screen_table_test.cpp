#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "board_view/stored_board_settings.h"
#include "platform/core/assets_folder.h"
#include "platform/fakes/recording_audio.h"
#include "support/fresh_data_folder.h"
#include "ui/screen_table.h"
#include "ui/screens_file/screens_file.h"
#include "ui_scene.h"

namespace Zelvar {
namespace {

std::vector<std::string> TableIds() {
  std::vector<std::string> ids;
  for (const Kora::ScreenRow& row : Kora::ScreenTable()) ids.emplace_back(row.id);
  return ids;
}

// A look file that is not there would leave its screen on the readers' defaults, said only in the log.
TEST(ScreenTable, EveryRowHasAnIdOfItsOwnAndItsLookFile) {
  std::set<std::string> ids;
  for (const Kora::ScreenRow& row : Kora::ScreenTable()) {
    EXPECT_TRUE(ids.emplace(row.id).second) << "twice: " << row.id;
    EXPECT_TRUE(std::filesystem::is_regular_file(Platform::AssetsFolder() / "ui" / row.look)) << row.id << ": " << row.look;
  }
}

// A motion of screens.json under an id no row has belongs to no screen.
TEST(ScreenTable, TheScreensFileGivesMotionsOnlyToScreensOfTheTable) {
  const std::vector<std::string> ids = TableIds();
  for (const auto& [id, motion] : Kora::LoadScreensFile().screens)
    EXPECT_NE(std::find(ids.begin(), ids.end(), id), ids.end()) << id;
}

// The screens of the game scene, built on the desktop's services with no manager yet.
class UiSceneBuilt : public ::testing::Test {
 protected:
  UiSceneBuilt() : platform({}, TestSupport::UseFreshDataFolder()) { scene.SetTweens(&tweens); }

  Platform::DesktopPlatform platform;
  Platform::Fakes::RecordingEffects effects;
  Platform::Fakes::RecordingMusic music;
  Runtime::TweenManager tweens;
  Runtime::Scene scene{{540, 960}};
  Runtime::Input input;
  Kora::AudioManager audio{platform.saveFiles, &effects, &music, {}};
  Chess::Game::StoredBoardSettings boardSettings{platform.preferences};
};

// The managers are made on some screens, so every screen is there before any of them: none waits
// for the managers to be built.
TEST_F(UiSceneBuilt, EveryScreenOfTheTableIsListedBeforeTheManagersExist) {
  Runtime::SceneObject& root = scene.CreateObject("MainGame");
  UiScene ui({scene, root, input, tweens, platform, audio, platform.clipboard, "sounds/music.ogg", boardSettings}, 3);
  std::vector<std::string> listed;
  for (const Kora::Screen* screen : ui.Screens().screens) listed.push_back(screen->screenId);
  EXPECT_EQ(listed, TableIds());
  EXPECT_EQ(&ui.Game(), ui.Screens().getScreenById("game"));
  EXPECT_EQ(ui.Screens().modalPanels.front(), &ui.Game()) << "the promotion choice is drawn under the other panels";
}

}  // namespace
}  // namespace Zelvar

/*
 * Loads the settings files that ship with the program and expects an empty log, then feeds one
 * loader bad input and expects default values with a single complaint. Both tests judge a loader
 * by what a LogCapture collects while it runs, so the capture has to exist before the load.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/assets_folder.h"
#include "board_view/board_look.h"
#include "engine/ai_settings_file.h"
#include "scene_settings.h"
#include "ui/audio/sound_table_file.h"
#include "ui/challenge/challenge_look.h"
#include "ui/game_screen/game_screen_look.h"
#include "ui/graph/graph_look.h"
#include "ui/menu_kit/menu_look.h"
#include "ui/level_select/level_select_look.h"
#include "ui/mate_select/mate_select_look.h"
#include "ui/network/network_look.h"
#include "ui/screens_file/screens_file.h"
#include "support/log_capture.h"

namespace Zelvar {
namespace {

// Every value a shipped file holds is read: a key no reader asks for, or a value out of its range,
// would be named in the log.
TEST(AuthoredFiles, TheShippedFilesAreReadWithoutComplaint) {
  LogCapture log;
  const SceneSettings settings = LoadSceneSettings(Platform::AssetsFolder());
  // Zero is within the accepted range and would not be logged, so it needs a check of its own.
  EXPECT_GT(settings.startingHints, 0);
  Chess::AISettings ai;
  Chess::LoadAISettings(ai);
  Chess::Game::LoadBoardLook();
  Chess::Game::LoadNetworkLook();
  Kora::LoadScreensFile();
  Kora::LoadSoundTable();
  Kora::LoadGraphLook();
  Kora::LoadChallengeLook();
  Kora::LoadLevelSelectLook();
  Kora::LoadMateSelectLook();
  Kora::LoadGameScreenLook();
  for (const char* menu : {"home.json", "color_select.json", "settings.json", "rate_us.json", "shop.json", "adverts.json"})
    Kora::LoadMenuLook(Kora::MenuAssetPath(menu));
  // The streamed message is evaluated only when the check fails, so front() is never called on an
  // empty list.
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
}

TEST(AuthoredFiles, AMissingOrMalformedFileGivesTheShippedValuesAndOneLogLine) {
  const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "authored";
  std::filesystem::create_directories(folder / "game");
  // A null text means no file is written at all. A word and a number out of range draw the same
  // complaint.
  for (const auto& [contents, complaint] : std::vector<std::pair<const char*, const char*>>{
           {nullptr, "(missing)"},
           {"{\"startingHints\": 7", "not JSON"},
           {"{\"startingHints\": \"seven\"}", "startingHints must be a whole number from 0 to 1000"},
           {"{\"startingHints\": -3}", "startingHints must be a whole number from 0 to 1000"},
       }) {
    // The temporary folder can outlive a run, so the file is removed first; otherwise the missing
    // case could find an old one.
    std::filesystem::remove(folder / "game" / "scene_settings.json");
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // loader reads it.
    if (contents) std::ofstream(folder / "game" / "scene_settings.json") << contents;
    LogCapture log;
    const SceneSettings settings = LoadSceneSettings(folder);
    EXPECT_EQ(settings.startingHints, SceneSettings{}.startingHints);
    // Stops here on an empty log, because the next check's failure message reads the first line.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains(complaint)) << log.Lines().front();
  }
}

}  // namespace
}  // namespace Zelvar

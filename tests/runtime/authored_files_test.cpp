#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/assets_folder.h"
#include "scene_settings.h"
#include "support/log_capture.h"

namespace Zelvar {
namespace {

TEST(AuthoredFiles, TheShippedFilesAreReadWithoutComplaint) {
  LogCapture log;
  const SceneSettings settings = LoadSceneSettings(Platform::AssetsFolder());
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
  EXPECT_GT(settings.startingHints, 0);
}

TEST(AuthoredFiles, AMissingOrMalformedFileGivesTheShippedValuesAndOneLogLine) {
  const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "authored";
  std::filesystem::create_directories(folder / "game");
  for (const auto& [contents, complaint] : std::vector<std::pair<const char*, const char*>>{
           {nullptr, "(missing)"},
           {"{\"startingHints\": 7", "not JSON"},
           {"{\"startingHints\": \"seven\"}", "startingHints must be a whole number from 0 to 1000"},
           {"{\"startingHints\": -3}", "startingHints must be a whole number from 0 to 1000"},
       }) {
    std::filesystem::remove(folder / "game" / "scene_settings.json");
    if (contents) std::ofstream(folder / "game" / "scene_settings.json") << contents;
    LogCapture log;
    const SceneSettings settings = LoadSceneSettings(folder);
    EXPECT_EQ(settings.startingHints, SceneSettings{}.startingHints);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains(complaint)) << log.Lines().front();
  }
}

}  // namespace
}  // namespace Zelvar

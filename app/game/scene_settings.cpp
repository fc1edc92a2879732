/*
 * Fills a SceneSettings from the scene settings file in the assets' game folder through the shared
 * authored-file loader.
 */
#include "scene_settings.h"

#include "platform/authored/authored_file.h"

namespace Zelvar {

SceneSettings LoadSceneSettings(const std::filesystem::path& assetsFolder) {
  return Platform::Authored::LoadAuthored<SceneSettings>(
      assetsFolder / "game" / "scene_settings.json", "scene settings",
      [](Platform::Authored::Fields& json, SceneSettings& settings) {
        // The two numbers after a numeric field are its bounds, here 0 and 1000.
        json.Number("startingHints", settings.startingHints, 0, 1000);
        json.Text("socialPageUrl", settings.socialPageUrl);
        json.Numbers("initialScores", settings.initialScores, 0, 1'000'000);
        json.Number("showRateUsAfterEach", settings.showRateUsAfterEach, 0, 10'000);
      });
}

}  // namespace Zelvar

/*
 * Turns the scene's JSON settings into a SceneSettings by handing LoadAuthoredJson the path, a
 * label for messages and a lambda that reads the parsed JSON.
 */
#include "scene_settings.h"

#include "authored_json.h"

namespace Zelvar {

SceneSettings LoadSceneSettings(const std::filesystem::path& assetsFolder) {
  return LoadAuthoredJson<SceneSettings>(assetsFolder / "game" / "scene_settings.json", "scene settings",
                                         [](const nlohmann::json& json) {
                                           SceneSettings settings;
                                           // at() throws when a key is absent, so the lambda never
                                           // returns settings filled only in part.
                                           settings.startingHints = json.at("startingHints");
                                           settings.socialPageUrl = json.at("socialPageUrl");
                                           settings.initialScores = json.at("initialScores").get<std::vector<int>>();
                                           settings.showRateUsAfterEach = json.at("showRateUsAfterEach");
                                           return settings;
                                         });
}

}  // namespace Zelvar

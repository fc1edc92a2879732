#include "scene_settings.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/log.h"

namespace Zelvar {

SceneSettings LoadSceneSettings(const std::filesystem::path& assetsFolder) {
  const std::filesystem::path file = assetsFolder / "game" / "scene_settings.json";
  try {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("missing");
    const nlohmann::json json = nlohmann::json::parse(in);
    SceneSettings settings;
    settings.startingHints = json.at("startingHints");
    settings.socialPageUrl = json.at("socialPageUrl");
    settings.initialScores = json.at("initialScores").get<std::vector<int>>();
    settings.showRateUsAfterEach = json.at("showRateUsAfterEach");
    return settings;
  } catch (const std::exception& error) {
    Platform::Log("scene settings " + file.string() + " not used (" + error.what() + "); the shipped ones are");
    return SceneSettings{};
  }
}

}  // namespace Zelvar

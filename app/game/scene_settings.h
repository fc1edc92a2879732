#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace Zelvar {

// The authored values of the game scene's managers that no other asset holds.
struct SceneSettings {
  // Hints given on the first run.
  int startingHints = 3;
  // The page the hint shop's follow reward opens.
  std::string socialPageUrl = "https://www.instagram.com/";
  // The first score of every group's history, then of the daily challenge's; missing entries are 0.
  std::vector<int> initialScores;
  // The rating request after every this many levels; 0 never asks.
  int showRateUsAfterEach = 0;
};

// "game/scene_settings.json" in the assets folder. A missing or unreadable file gives the shipped
// values and one log line, and so does each bad value for itself.
SceneSettings LoadSceneSettings(const std::filesystem::path& assetsFolder);

}  // namespace Zelvar

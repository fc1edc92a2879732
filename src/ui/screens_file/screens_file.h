#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "runtime/tween/ease.h"
#include "ui/popups/pop_up.h"
#include "ui/screens/screen.h"

namespace Kora {

class Fader;
class LoadingScreen;
class SceneFader;
class ScreenBackButton;
class ScreenManager;

// The authored navigation values: every screen's and pop-up's transition (an id not listed takes the
// defaults), the back key and button, the fades and the start-up load.
struct ScreensFile {
  bool mobileBackBtnEnable = true;
  std::string mainId = "main";
  float backButtonFadeSec = 0.2f;
  ScreenMotion screenDefaults;
  std::map<std::string, ScreenMotion, std::less<>> screens;
  PopUpMotion popUpDefaults;
  std::map<std::string, PopUpMotion, std::less<>> popUps;
  float faderDuration = 0.4f;
  float sceneFadeTime = 0.5f;
  float sceneUncoverDelay = 0.3f;
  float loadingWaitSec = 0.5f;
  std::string loadingSceneName = "MainGame";

  const ScreenMotion& ScreenMotionFor(std::string_view screenId) const;
  const PopUpMotion& PopUpMotionFor(std::string_view popUpId) const;

  // Each takes the values meant for it; a screen and a pop-up by their id.
  void ApplyTo(Screen& screen) const;
  void ApplyTo(PopUp& popUp) const;
  void ApplyTo(ScreenManager& manager) const;
  void ApplyTo(ScreenBackButton& button) const;
  void ApplyTo(Fader& fader) const;
  void ApplyTo(SceneFader& fader) const;
  void ApplyTo(LoadingScreen& loading) const;
};

// "ui/screens.json" in the assets folder.
std::filesystem::path ScreensFileAssetPath();

// Missing keys keep the values above, and so does a bad value (an unknown ease or kind, a value of
// the wrong type or range), with one log line; a missing or unreadable file gives those values
// throughout and one log line.
ScreensFile LoadScreensFile(const std::filesystem::path& file = ScreensFileAssetPath());

}  // namespace Kora

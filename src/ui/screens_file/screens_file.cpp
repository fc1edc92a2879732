/*
 * Reads the authored timings and transitions of screens, pop-ups and faders into one ScreensFile,
 * then copies them onto the live objects. LoadScreensFile passes ReadFile to the authored-file
 * loader; nothing takes effect until an ApplyTo overload is called for each object. Screens and
 * pop-ups are matched by id and fall back to the shared defaults when not listed.
 */
#include "ui/screens_file/screens_file.h"

#include "platform/authored/authored_file.h"
#include "platform/core/assets_folder.h"
#include "ui/fades/fader.h"
#include "ui/fades/loading_screen.h"
#include "ui/fades/scene_fader.h"
#include "ui/screens/screen_back_button.h"
#include "ui/screens/screen_manager.h"
#include "ui/widgets/look_fields.h"

namespace Kora {
namespace {

using namespace Widgets;

// "slide" or "zoom" (the first kind) and "fade" (the second).
template <typename Kind>
void ReadKind(Fields& fields, const char* first, const char* second, Kind& kind) {
  // The names map to the values 0 and 1 by cast, so the enum must number its kinds in that order,
  // as AnimType does with slide and fade. Any other name yields no value, and the last argument to
  // Parsed spells out the two accepted words.
  const auto parse = [&](std::string_view name) -> std::optional<Kind> {
    if (name == first) return static_cast<Kind>(0);
    if (name == second) return static_cast<Kind>(1);
    return std::nullopt;
  };
  fields.Parsed("animType", kind, parse, std::string("\"") + first + "\" or \"" + second + "\"");
}

// The four values both screens and pop-ups have, each way in and out.
template <typename Motion>
void ReadDurationsAndEases(Fields& fields, Motion& motion) {
  // A template, so any motion type with these four member names will do; no common base is needed.
  Seconds(fields, "animationInSec", motion.animationInSec);
  EaseValue(fields, "animationInEase", motion.animationInEase);
  Seconds(fields, "animationOutSec", motion.animationOutSec);
  EaseValue(fields, "animationOutEase", motion.animationOutEase);
}

void ReadScreenMotion(Fields& fields, ScreenMotion& motion) {
  ReadDurationsAndEases(fields, motion);
  fields.Flag("showBackButton", motion.showBackButton);
  ReadKind(fields, "slide", "fade", motion.animType);
}

void ReadPopUpMotion(Fields& fields, PopUpMotion& motion) {
  ReadDurationsAndEases(fields, motion);
  ReadKind(fields, "zoom", "fade", motion.animType);
  Share(fields, "dimOpacity", motion.dimOpacity);
}

void ReadFile(Fields& json, ScreensFile& file) {
  json.Flag("mobileBackBtnEnable", file.mobileBackBtnEnable);
  json.Text("mainId", file.mainId);
  json.Section("backButton", [&](Fields& button) { Seconds(button, "fadeSec", file.backButtonFadeSec); });
  // The defaults first: every listed screen or pop-up starts from them.
  json.Section("screenDefaults", [&](Fields& motion) { ReadScreenMotion(motion, file.screenDefaults); });
  // For example, if the defaults set animationInSec to 0.5 and the "shop" entry gives only "fade",
  // shop fades in over 0.5 seconds. Reading the entries before the defaults section would lose
  // that 0.5.
  json.Entries("screens", file.screens, file.screenDefaults, ReadScreenMotion);
  json.Section("popUpDefaults", [&](Fields& motion) { ReadPopUpMotion(motion, file.popUpDefaults); });
  json.Entries("popUps", file.popUps, file.popUpDefaults, ReadPopUpMotion);
  json.Section("fader", [&](Fields& fader) { Seconds(fader, "fadeDuration", file.faderDuration); });
  json.Section("sceneFader", [&](Fields& fader) {
    Seconds(fader, "fadeTime", file.sceneFadeTime);
    Seconds(fader, "uncoverDelay", file.sceneUncoverDelay);
  });
  json.Section("loading", [&](Fields& loading) {
    Seconds(loading, "waitSec", file.loadingWaitSec);
    loading.Text("sceneName", file.loadingSceneName);
  });
}

}  // namespace

// The result refers into this ScreensFile, so it must not be kept longer than the file object.
const ScreenMotion& ScreensFile::ScreenMotionFor(std::string_view screenId) const {
  const auto found = screens.find(screenId);
  return found != screens.end() ? found->second : screenDefaults;
}

const PopUpMotion& ScreensFile::PopUpMotionFor(std::string_view popUpId) const {
  const auto found = popUps.find(popUpId);
  return found != popUps.end() ? found->second : popUpDefaults;
}

void ScreensFile::ApplyTo(Screen& screen) const {
  // The cast limits the assignment to the ScreenMotion part, leaving the id, rectangle and group
  // alone. The screenId must already be set: a screen still carrying the initial "main" would take
  // the home screen's motion. Show and hide read these values when they start, so a change counts
  // from the next transition.
  static_cast<ScreenMotion&>(screen) = ScreenMotionFor(screen.screenId);
}

void ScreensFile::ApplyTo(PopUp& popUp) const {
  static_cast<PopUpMotion&>(popUp) = PopUpMotionFor(popUp.popUpId);
}

// Apply this before the manager's Start, which shows mainId; later, a new id matters only to
// home() and to the back button's check for the home screen.
void ScreensFile::ApplyTo(ScreenManager& manager) const {
  manager.mainId = mainId;
  manager.mobileBackBtnEnable = mobileBackBtnEnable;
}

void ScreensFile::ApplyTo(ScreenBackButton& button) const { button.fadeSec = backButtonFadeSec; }

void ScreensFile::ApplyTo(Fader& fader) const { fader.fadeDuration = faderDuration; }

void ScreensFile::ApplyTo(SceneFader& fader) const {
  fader.fadeTime = sceneFadeTime;
  fader.uncoverDelay = sceneUncoverDelay;
}

void ScreensFile::ApplyTo(LoadingScreen& loading) const {
  loading.waitSec = loadingWaitSec;
  loading.sceneName = loadingSceneName;
}

std::filesystem::path ScreensFileAssetPath() { return Platform::AssetsFolder() / "ui" / "screens.json"; }

ScreensFile LoadScreensFile(const std::filesystem::path& file) {
  return Platform::Authored::LoadAuthored<ScreensFile>(file, "screens file", ReadFile);
}

}  // namespace Kora

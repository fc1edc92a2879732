/*
 * Turns the JSON file into a ScreensFile and copies its values onto the live UI objects.
 * LoadScreensFile calls ReadFile, whose helpers overwrite a field only when its key is present, so
 * the initialisers in the struct serve as the defaults. Malformed input travels as MalformedFile
 * up to LoadScreensFile, which logs it and discards everything read so far. The ApplyTo overloads
 * copy, so a later change to the ScreensFile has no effect until it is applied again.
 */
#include "ui/screens/screens_file.h"

#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/core/assets_folder.h"
#include "platform/core/log.h"
#include "ui/fades/fader.h"
#include "ui/fades/loading_screen.h"
#include "ui/fades/scene_fader.h"
#include "ui/screens/screen_back_button.h"
#include "ui/screens/screen_manager.h"

namespace Kora {
namespace {

using Json = nlohmann::json;

// Carries the message for the log line. LoadScreensFile catches this type alone, so the helpers
// turn JSON exceptions into it.
class MalformedFile : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The value under `key` when the object has one; it must then have the type of `value`.
template <typename T>
void Read(const Json& object, const char* key, T& value) {
  const auto found = object.find(key);
  // An absent key keeps the value passed in; a key set to null is present and ends as a wrong
  // type.
  if (found == object.end()) return;
  try {
    value = found->get<T>();
  } catch (const Json::exception&) {
    throw MalformedFile(std::string("\"") + key + "\" has the wrong type");
  }
}

void ReadEase(const Json& object, const char* key, Runtime::Ease& ease) {
  std::string name;
  // The file holds the ease as text, so it goes through a local string; an absent key leaves that
  // empty and the ease untouched.
  Read(object, key, name);
  if (name.empty()) return;
  const auto known = Runtime::EaseFromName(name);
  if (!known) throw MalformedFile("unknown ease \"" + name + "\"");
  ease = *known;
}

template <typename Kind>
void ReadKind(const Json& object, const char* first, const char* second, Kind& kind) {
  std::string name;
  Read(object, "animType", name);
  if (name.empty()) return;
  if (name != first && name != second) throw MalformedFile("unknown animType \"" + name + "\"");
  // The caller passes the names in enumerator order: for screens "slide" gives 0 and "fade" gives
  // 1, matching AnimType.
  kind = static_cast<Kind>(name == first ? 0 : 1);
}

const Json& Section(const Json& json, const char* key) {
  // Static, because a reference to it is returned; it has no keys, so each Read on it keeps the
  // default.
  static const Json empty = Json::object();
  const auto found = json.find(key);
  if (found == json.end()) return empty;
  if (!found->is_object()) throw MalformedFile(std::string("\"") + key + "\" is not an object");
  return *found;
}

// The four values both screens and pop-ups have, each way in and out.
template <typename Motion>
void ReadDurationsAndEases(const Json& object, Motion& motion) {
  Read(object, "animationInSec", motion.animationInSec);
  ReadEase(object, "animationInEase", motion.animationInEase);
  Read(object, "animationOutSec", motion.animationOutSec);
  ReadEase(object, "animationOutEase", motion.animationOutEase);
}

// `motion` arrives as a copy of the defaults, so filling it in leaves them unchanged for the next
// entry.
ScreenMotion ReadScreenMotion(const Json& object, ScreenMotion motion) {
  ReadDurationsAndEases(object, motion);
  Read(object, "showBackButton", motion.showBackButton);
  ReadKind(object, "slide", "fade", motion.animType);
  return motion;
}

PopUpMotion ReadPopUpMotion(const Json& object, PopUpMotion motion) {
  ReadDurationsAndEases(object, motion);
  ReadKind(object, "zoom", "fade", motion.animType);
  Read(object, "dimOpacity", motion.dimOpacity);
  return motion;
}


// Each entry of the section, over the defaults.
template <typename Motion, typename Reader>
std::map<std::string, Motion, std::less<>> ReadEntries(const Json& section, const Motion& defaults, Reader read) {
  std::map<std::string, Motion, std::less<>> entries;
  // One malformed entry throws and so rejects the whole file, not just that entry.
  for (const auto& [id, entry] : section.items()) {
    if (!entry.is_object()) throw MalformedFile("\"" + id + "\" is not an object");
    entries.emplace(id, read(entry, defaults));
  }
  return entries;
}

ScreensFile ReadFile(const std::filesystem::path& path) {
  std::ifstream stream(path, std::ios::binary);
  if (!stream) throw MalformedFile("cannot open it");
  Json json;
  try {
    json = Json::parse(stream);
  } catch (const Json::exception& error) {
    throw MalformedFile(error.what());
  }
  if (!json.is_object()) throw MalformedFile("it is not an object");
  ScreensFile file;
  Read(json, "mobileBackBtnEnable", file.mobileBackBtnEnable);
  Read(json, "mainId", file.mainId);
  Read(Section(json, "backButton"), "fadeSec", file.backButtonFadeSec);
  file.screenDefaults = ReadScreenMotion(Section(json, "screenDefaults"), file.screenDefaults);
  // The defaults must be read first: with animationInSec 0.5 there, a screen that lists only
  // "animType": "fade" gets 0.5, not the built-in 0.3.
  file.screens = ReadEntries(Section(json, "screens"), file.screenDefaults, ReadScreenMotion);
  file.popUpDefaults = ReadPopUpMotion(Section(json, "popUpDefaults"), file.popUpDefaults);
  file.popUps = ReadEntries(Section(json, "popUps"), file.popUpDefaults, ReadPopUpMotion);
  Read(Section(json, "fader"), "fadeDuration", file.faderDuration);
  const Json& sceneFader = Section(json, "sceneFader");
  Read(sceneFader, "fadeTime", file.sceneFadeTime);
  Read(sceneFader, "uncoverDelay", file.sceneUncoverDelay);
  const Json& loading = Section(json, "loading");
  Read(loading, "waitSec", file.loadingWaitSec);
  Read(loading, "sceneName", file.loadingSceneName);
  return file;
}

}  // namespace

const ScreenMotion& ScreensFile::ScreenMotionFor(std::string_view screenId) const {
  // The map's std::less<> lets find take the string_view without building a string. The reference
  // returned points into this ScreensFile and must not outlive it.
  const auto found = screens.find(screenId);
  return found != screens.end() ? found->second : screenDefaults;
}

const PopUpMotion& ScreensFile::PopUpMotionFor(std::string_view popUpId) const {
  const auto found = popUps.find(popUpId);
  return found != popUps.end() ? found->second : popUpDefaults;
}

void ScreensFile::ApplyTo(Screen& screen) const {
  // Only the ScreenMotion base is assigned, so the id, rectangle and group stay. The lookup uses
  // screenId, which must be set by now.
  static_cast<ScreenMotion&>(screen) = ScreenMotionFor(screen.screenId);
}

void ScreensFile::ApplyTo(PopUp& popUp) const {
  static_cast<PopUpMotion&>(popUp) = PopUpMotionFor(popUp.popUpId);
}

void ScreensFile::ApplyTo(ScreenManager& manager) const {
  // ScreenManager::Start shows mainId, so this has to be applied before it runs to choose the
  // first screen.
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
  try {
    return ReadFile(file);
  } catch (const MalformedFile& error) {
    Platform::Log("Screens file " + file.string() + ": " + error.what() + "; using the built-in transitions");
    return {};
  }
}

}  // namespace Kora

/*
 * Checks how the screens file is read: the designed values of the shipped one, the defaults that
 * lie under each entry, and the fallback for values that cannot be used. Called without a path,
 * the loader takes the shipped file; the other tests write a small JSON text to the test data
 * folder and pass its path. Captured log lines show whether the loader complained.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/fresh_data_folder.h"
#include "support/log_capture.h"
#include "ui/screens_file/screens_file.h"

namespace {

std::filesystem::path Write(const std::string& name, const std::string& text) {
  const std::filesystem::path path = TestSupport::DataFolder() / (name + ".json");
  // The stream is a temporary that closes at the end of this statement, so the text is in the file
  // before the loader opens it.
  std::ofstream(path) << text;
  return path;
}

TEST(ScreensFile, TheShippedFileAuthorsTheDesignedMotion) {
  LogCapture log;
  const Kora::ScreensFile file = Kora::LoadScreensFile();
  // The message is built only when the check fails, so the first line is never asked of an empty
  // log.
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
  for (const char* id : {"main", "mate_select", "level_select", "game", "daily_challenge", "color_select", "rate_us", "shop"})
    EXPECT_TRUE(file.screens.contains(id)) << id;
  EXPECT_FALSE(file.ScreenMotionFor("main").showBackButton);
  const Kora::ScreenMotion& game = file.ScreenMotionFor("game");
  EXPECT_EQ(game.animType, Kora::AnimType::slide);
  EXPECT_EQ(game.animationInSec, 0.3f);
  EXPECT_EQ(game.animationInEase, Runtime::Ease::OutQuad);
  EXPECT_EQ(game.animationOutEase, Runtime::Ease::InQuad);
  const Kora::PopUpMotion& popUp = file.PopUpMotionFor("game_over");
  EXPECT_EQ(popUp.animType, Kora::PopUpAnimType::zoom);
  EXPECT_EQ(popUp.animationInSec, 0.25f);
  EXPECT_EQ(popUp.animationInEase, Runtime::Ease::OutBack);
  EXPECT_EQ(popUp.dimOpacity, 0.7f);
  EXPECT_TRUE(file.mobileBackBtnEnable);
  EXPECT_EQ(file.faderDuration, 0.4f);
  EXPECT_EQ(file.loadingSceneName, "MainGame");
}

TEST(ScreensFile, AnEntryOverridesTheDefaultsItNames) {
  const Kora::ScreensFile file = Kora::LoadScreensFile(Write(
      "override", R"({"screenDefaults": {"animationInSec": 0.5}, "screens": {"shop": {"animType": "fade"}}})"));
  // The "shop" entry names only its animation type, so its 0.5 s comes from the file's defaults.
  // An id without an entry gets those defaults whole, and the type they leave out stays at the
  // built-in slide.
  EXPECT_EQ(file.ScreenMotionFor("shop").animType, Kora::AnimType::fade);
  EXPECT_EQ(file.ScreenMotionFor("shop").animationInSec, 0.5f);
  EXPECT_EQ(file.ScreenMotionFor("unlisted").animType, Kora::AnimType::slide);
}

TEST(ScreensFile, ABadValueKeepsItsBuiltInValueWithOneLogLine) {
  const Kora::ScreensFile builtIn;
  // Loads the text and expects exactly one log line that contains the given words, then hands the
  // file back so that the caller can check the value that was kept.
  const auto check = [](const char* text, const char* logged) {
    LogCapture log;
    const Kora::ScreensFile file = Kora::LoadScreensFile(Write("bad", text));
    EXPECT_EQ(log.Lines().size(), 1u) << text;
    EXPECT_TRUE(log.Contains(logged)) << text;
    return file;
  };
  EXPECT_EQ(check(R"({"screens": {"game": {"animationInEase": "wobble"}}})", "screens.game.animationInEase")
                .ScreenMotionFor("game").animationInEase,
            builtIn.screenDefaults.animationInEase);
  EXPECT_EQ(check(R"({"popUps": {"game_over": {"animType": "spin"}}})", "popUps.game_over.animType")
                .PopUpMotionFor("game_over").animType,
            builtIn.popUpDefaults.animType);
  EXPECT_EQ(check(R"({"fader": {"fadeDuration": "slow"}})", "fader.fadeDuration").faderDuration, 0.4f);
  // This is a proper number, unlike "slow", but it lies outside the accepted range, which the log
  // line names.
  EXPECT_EQ(check(R"({"fader": {"fadeDuration": 1e9}})", "from 0 to 30").faderDuration, 0.4f);
  // The second text is valid JSON with an array where an object belongs. Either way the whole file
  // is set aside, so no screen has an entry.
  for (const char* text : {"{ not json", "[]"}) EXPECT_TRUE(check(text, "not used").screens.empty());
}

}  // namespace

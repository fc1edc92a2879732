/*
 * Checks how a command line becomes a GameOptions: the values read from it, the defaults left
 * where an option is absent, and the wording of a refusal. Parse hands literal arguments to
 * ParseGameOptions, which returns the options or throws std::invalid_argument. The first three
 * tests read fields of the returned options; the last runs a table of faulty lines and compares
 * the text of the exception. The tests share no state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_options.h"

namespace Zelvar {
namespace {

// The views point at string literals, which live as long as the program, so they outlast the
// vector that carries them.
GameOptions Parse(std::vector<std::string_view> arguments) { return ParseGameOptions(arguments); }

TEST(GameOptions, StartOptionsCountFromOneOnTheCommandLine) {
  const GameOptions plain = Parse({});
  EXPECT_EQ(plain.start, GameOptions::Start::Home);
  EXPECT_FALSE(plain.fixedStep);

  // Typed numbers count from one and stored ones from zero: "2" and "13" become group 1 and level
  // 12.
  const GameOptions level = Parse({"--level", "2", "13"});
  EXPECT_EQ(level.start, GameOptions::Start::Level);
  EXPECT_EQ(level.group, 1);
  EXPECT_EQ(level.level, 12);

  EXPECT_EQ(Parse({"--free"}).freeSide, GameOptions::FreeSide::White);
  EXPECT_EQ(Parse({"--free", "two", "--stats"}).freeSide, GameOptions::FreeSide::TwoPlayers);
  // The side after --free may be left out, so a following option must not be taken for it: --stats
  // still switches the statistics on here.
  EXPECT_TRUE(Parse({"--free", "--stats"}).stats);
  EXPECT_EQ(Parse({"--challenge"}).start, GameOptions::Start::Challenge);
}

TEST(GameOptions, HeadlessStepsBySixtiethsUnlessToldOtherwise) {
  const GameOptions headless = Parse({"--headless", "--size", "270x480", "--data-dir", "/tmp/x"});
  EXPECT_FLOAT_EQ(headless.fixedStep.value(), 1.0f / 60);
  EXPECT_EQ(headless.width, 270);
  EXPECT_EQ(headless.height, 480);
  EXPECT_EQ(headless.dataDir.value(), "/tmp/x");
  // An explicit step replaces the 1/60 second that --headless alone brings.
  EXPECT_FLOAT_EQ(Parse({"--headless", "--fixed-step", "0.1"}).fixedStep.value(), 0.1f);
}

TEST(GameOptions, SafeAreaAndPixelRatioStandForAPhonesScreen) {
  const GameOptions phone = Parse({"--headless", "--size", "390x844", "--safe-area", "47,0,34.5,0", "--pixel-ratio", "3"});
  EXPECT_EQ(phone.safeArea, (Runtime::SafeArea{47, 0, 34.5f, 0}));
  EXPECT_FLOAT_EQ(phone.pixelRatio, 3.0f);
  const GameOptions desktop = Parse({});
  EXPECT_EQ(desktop.safeArea, Runtime::SafeArea{});
  EXPECT_FLOAT_EQ(desktop.pixelRatio, 1.0f);
}

TEST(GameOptions, ABadCommandLineSaysWhatIsWrong) {
  // Each row pairs the arguments with the whole message expected. In the row with 3000x2000 and
  // ratio 3, both options pass their own limits, but 3000 * 3 = 9000 exceeds 8192.
  for (const auto& [arguments, message] : std::vector<std::pair<std::vector<std::string_view>, std::string>>{
           {{"--level", "0", "1"}, "the group of --level must be a whole number from 1 up, not \"0\""},
           {{"--level", "2"}, "--level needs a value"},
           {{"--size", "540"}, "--size takes WIDTHxHEIGHT, such as 540x960"},
           {{"--fixed-step", "-1"}, "--fixed-step takes a number of seconds from 0.000001 up, not \"-1\""},
           // A step this small never finishes a scripted wait.
           {{"--fixed-step", "1e-30"}, "--fixed-step takes a number of seconds from 0.000001 up, not \"1e-30\""},
           {{"--fixed-step", "inf"}, "--fixed-step takes a number of seconds from 0.000001 up, not \"inf\""},
           // SDL crashed on canvases this large.
           {{"--size", "26000x26000"}, "--size 26000x26000 is larger than a renderer can hold: at most 8192 pixels a side"},
           {{"--size", "540x9000"}, "--size 540x9000 is larger than a renderer can hold: at most 8192 pixels a side"},
           {{"--free", "purple"}, "--free takes white, black or two, not \"purple\""},
           {{"--safe-area", "47,0,34"}, "--safe-area takes four insets in pixels, top,right,bottom,left, such as "
                                        "47,0,34,0, not \"47,0,34\""},
           {{"--safe-area", "47,0,34,0,1"}, "--safe-area takes four insets in pixels, top,right,bottom,left, such as "
                                            "47,0,34,0, not \"47,0,34,0,1\""},
           {{"--safe-area", "47,-1,34,0"}, "--safe-area takes four insets in pixels, top,right,bottom,left, such as "
                                           "47,0,34,0, not \"47,-1,34,0\""},
           {{"--headless", "--pixel-ratio", "5"}, "--pixel-ratio takes a number from 1 to 4, not \"5\""},
           // A window has the ratio of the screen it stands on.
           {{"--pixel-ratio", "2"}, "--pixel-ratio is for --headless runs: a window has the pixel ratio of its screen"},
           {{"--headless", "--size", "3000x2000", "--pixel-ratio", "3"},
            "--size and --pixel-ratio make more than 8192 pixels a side"},
           {{"--window"}, "unknown option \"--window\""},
       }) {
    try {
      Parse(arguments);
      // Reached only if Parse returned, so a faulty line was accepted; the message tells which
      // row, and the loop goes on.
      ADD_FAILURE() << message;
    } catch (const std::invalid_argument& error) {
      EXPECT_EQ(error.what(), message);
    }
  }
}

}  // namespace
}  // namespace Zelvar

/*
 * Drives a script runner frame by frame against a fake game and a Runtime::Input, and checks what
 * the steps do to both. Source text is parsed into steps, the runner works through them before
 * each frame, and the input then turns what it was sent into that frame's presses and releases.
 * Each frame reports whether the script is running, finished, failed or has quit, and a failure is
 * kept as one line with the script line, the step and what was seen. Input and fake live as long
 * as the test, so a second script starts from what the first left.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_script_target.h"
#include "script.h"
#include "script_runner.h"

namespace Zelvar {
namespace {

using Runtime::Input;

class Script : public ::testing::Test {
 protected:
  // The source is parsed before emplace touches the old runner, so one that does not parse throws
  // and leaves the previous runner in place.
  void Run(const std::string& source) { runner.emplace(ParseScript(source), input, game); }
  // One frame as the game loop runs it: the script, then the input.
  ScriptRunner::Status Frame() {
    // The script has to come before BeginFrame: what it sends is then seen by the test as this
    // frame's edges, such as PrimaryWentDown. In the other order a press would show one frame
    // late.
    const ScriptRunner::Status status = runner->BeforeFrame(1.0f / 60);
    input.BeginFrame();
    return status;
  }

  Input input;
  FakeGame game;
  // Empty until Run is called, so Frame needs a Run first. Declared last, it is destroyed before
  // the input and the game it works on.
  std::optional<ScriptRunner> runner;
};

TEST(ScriptParsing, NamesTheLineOfAnUnknownStepOrWrongArguments) {
  EXPECT_EQ(ParseScript("# comment\n\nwait 1\nexpect-text CheckMate Win\n").size(), 2u);
  for (const auto& [source, message] : std::vector<std::pair<std::string, std::string>>{
           {"wait 1\nfly e2\n", "script line 2: unknown step \"fly\""},
           {"drag e2\n", "script line 1: drag takes 2 values"},
           {"expect-text\n", "script line 1: expect-text takes a text"},
           {"expect-text-in Message\n", "script line 1: expect-text-in takes an object name and a text"},
       }) {
    try {
      ParseScript(source);
      // Reached only when a bad source parsed without throwing.
      ADD_FAILURE() << source;
    } catch (const std::invalid_argument& error) {
      EXPECT_EQ(error.what(), message);
    }
  }
}

TEST_F(Script, ATapPressesInOneFrameAndReleasesInTheNextFromTheTopLeft) {
  Run("tap 10 50\n");
  EXPECT_EQ(Frame(), ScriptRunner::Status::Running);
  EXPECT_TRUE(input.PrimaryWentDown());
  EXPECT_FLOAT_EQ(input.PointerPosition().x, 10);
  // The script counts y from the top and the input from the bottom: 50 down is 150 up on a screen
  // 200 high.
  EXPECT_FLOAT_EQ(input.PointerPosition().y, 150);
  EXPECT_EQ(Frame(), ScriptRunner::Status::Running);
  EXPECT_TRUE(input.PrimaryWentUp());
  // The press and the release each take a frame that still reports Running, so the end shows on
  // the third.
  EXPECT_EQ(Frame(), ScriptRunner::Status::Finished);
}

TEST_F(Script, APressTapsTheCentreOfTheButtonNamed) {
  Run("press Retry\n");
  EXPECT_EQ(Frame(), ScriptRunner::Status::Running);
  EXPECT_TRUE(input.PrimaryWentDown());
  EXPECT_FLOAT_EQ(input.PointerPosition().x, 30);
  EXPECT_FLOAT_EQ(input.PointerPosition().y, 40);
  EXPECT_EQ(Frame(), ScriptRunner::Status::Running);
  EXPECT_TRUE(input.PrimaryWentUp());
  EXPECT_EQ(Frame(), ScriptRunner::Status::Finished);
}

TEST_F(Script, ADragHoldsTheButtonFromSquareToSquare) {
  Run("rdrag e2 e4\n");
  // Down at e2 on the first frame, half way on the second ((12 + 28) / 2 = 20), at e4 on the
  // third, and up on a frame of its own.
  Frame();
  EXPECT_TRUE(input.SecondaryWentDown());
  EXPECT_FLOAT_EQ(input.PointerPosition().x, 12);
  Frame();
  EXPECT_TRUE(input.SecondaryHeld());
  EXPECT_FLOAT_EQ(input.PointerPosition().x, 20);
  Frame();
  EXPECT_FLOAT_EQ(input.PointerPosition().x, 28);
  EXPECT_FLOAT_EQ(input.PointerPosition().y, 56);
  Frame();
  EXPECT_TRUE(input.SecondaryWentUp());
  EXPECT_FALSE(input.PrimaryHeld());
}

TEST_F(Script, WaitsSpendFrameTimeAndFramesSpendFrames) {
  Run("wait 0.05\nframes 2\nkey Left Shift\n");
  // 0.05 s is three frames of 1/60 s and "frames 2" adds two, so the key comes on the sixth frame.
  for (int frame = 0; frame < 5; ++frame) {
    EXPECT_EQ(Frame(), ScriptRunner::Status::Running) << frame;
    EXPECT_FALSE(input.LeftShiftHeld()) << frame;
  }
  Frame();
  EXPECT_TRUE(input.LeftShiftHeld());
}

TEST_F(Script, SkippedTimeGoesToOneFrameOnce) {
  Run("skip-time 100\nkey Left Shift\n");
  EXPECT_EQ(Frame(), ScriptRunner::Status::Running);
  EXPECT_EQ(runner->TakeSkippedTime(), 100.0f);
  // Taking the time also clears it, so one skip cannot be added to two frames.
  EXPECT_EQ(runner->TakeSkippedTime(), 0.0f);
  EXPECT_FALSE(input.LeftShiftHeld()) << "the skip is a frame of its own";
  Frame();
  EXPECT_TRUE(input.LeftShiftHeld());
}

TEST_F(Script, WaitingForTheComputerLastsUntilItHasMovedOrTenSeconds) {
  game.computerFrames = 3;
  Run("wait-computer\nkey e\n");
  for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(Frame(), ScriptRunner::Status::Running);
  EXPECT_FALSE(input.KeyWentDown("e"));
  Frame();
  EXPECT_TRUE(input.KeyWentDown("e"));

  game.computerFrames = 1000;
  Run("frames 1\nwait-computer\n");
  ScriptRunner::Status status = ScriptRunner::Status::Running;
  int frames = 0;
  // The cap ends the loop even if the runner never gives up on the computer.
  while (status == ScriptRunner::Status::Running && frames < 1000) {
    status = Frame();
    ++frames;
  }
  EXPECT_EQ(status, ScriptRunner::Status::Failed);
  // One frame for "frames 1", 600 for ten seconds at 1/60 s, and one more on which the failure is
  // reported.
  EXPECT_EQ(frames, 602) << "ten seconds of sixtieths, after the first frame";
  EXPECT_EQ(runner->Failure(), "script line 2: wait-computer: the computer is still to move after 10 s");
}

TEST_F(Script, ExpectationsPassOrFailWithOneLineNamingStepAndSight) {
  Run("expect-text InCorrect Move\nexpect-text-in Message Move\nexpect-square e4 P\nexpect-square e5 -\n"
      "expect-screen game\n");
  // All five expectations are done in a single frame, so one that passes costs none. "Move" is
  // found in "InCorrect Move": a part of the text is enough.
  EXPECT_EQ(Frame(), ScriptRunner::Status::Finished);

  for (const auto& [source, failure] : std::vector<std::pair<std::string, std::string>>{
           {"frames 1\nexpect-square e4 n\n", "script line 2: expect-square e4 n: saw P"},
           {"expect-text Win\n", "script line 1: expect-text Win: not among the visible texts: \"Mate in 2\" "
                                 "\"InCorrect Move\""},
           {"expect-text-in Message Mate\n", "script line 1: expect-text-in Message Mate: not among the visible "
                                              "texts: \"InCorrect Move\""},
           {"expect-screen main\n", "script line 1: expect-screen main: the screen is \"game\""},
           {"tap-square z9\n", "script line 1: tap-square z9: not a square name"},
           {"press Hint\n", "script line 1: press Hint: no visible, interactable button of that name or label; "
                              "the buttons: \"Retry\""},
       }) {
    Run(source);
    ScriptRunner::Status status = ScriptRunner::Status::Running;
    // Three frames leave room for a step that spends one before the failing step, as "frames 1"
    // does.
    for (int frame = 0; frame < 3 && status == ScriptRunner::Status::Running; ++frame) status = Frame();
    EXPECT_EQ(status, ScriptRunner::Status::Failed) << source;
    EXPECT_EQ(runner->Failure(), failure);
  }
}

TEST_F(Script, AScreenshotWaitsForTheNextFrameAndQuitEnds) {
  Run("screenshot shots/first.png\nquit\nframes 5\n");
  EXPECT_EQ(Frame(), ScriptRunner::Status::Running);
  EXPECT_EQ(game.screenshots, std::vector<std::string>{"shots/first.png"});
  // "frames 5" is still ahead when Quit is reported, so quit drops the rest of the script.
  EXPECT_EQ(Frame(), ScriptRunner::Status::Quit);
}

TEST_F(Script, MinimiseAndRestoreReachTheGameAtOnce) {
  Run("minimise\nframes 1\nrestore\n");
  EXPECT_EQ(Frame(), ScriptRunner::Status::Running);
  EXPECT_EQ(game.minimisedStates, std::vector<bool>{true});
  EXPECT_EQ(Frame(), ScriptRunner::Status::Finished);
  // The extra parentheses keep the macro from splitting the list at its comma.
  EXPECT_EQ(game.minimisedStates, (std::vector<bool>{true, false}));
}

TEST_F(Script, AResizeReachesTheWindowAndWaitsTwoFramesForTheNewLayout) {
  Run("resize 1280 720\nkey e\n");
  EXPECT_EQ(Frame(), ScriptRunner::Status::Running);
  EXPECT_EQ(game.sizes, (std::vector<Runtime::Vec2>{{1280, 720}}));
  EXPECT_EQ(Frame(), ScriptRunner::Status::Running);
  EXPECT_FALSE(input.KeyWentDown("e"));
  // The resize has used up two frames, so the key step runs on the third.
  Frame();
  EXPECT_TRUE(input.KeyWentDown("e"));

  Run("resize 0 720\n");
  EXPECT_EQ(Frame(), ScriptRunner::Status::Failed);
  EXPECT_EQ(runner->Failure(), "script line 1: resize 0 720: a size takes whole pixels from 1 to 8192");
}

TEST_F(Script, TheLayoutExpectationNamesEveryFaultTheGameFinds) {
  Run("expect-layout\n");
  EXPECT_EQ(Frame(), ScriptRunner::Status::Finished);
  game.problems = {"Title and Board overlap by 10.0x4.0", "Caption: text shortened with \u2026"};
  Run("expect-layout\n");
  EXPECT_EQ(Frame(), ScriptRunner::Status::Failed);
  // One failure line carries the count and then each fault in brackets of its own.
  EXPECT_EQ(runner->Failure(), "script line 1: expect-layout: 2 faults: [Title and Board overlap by 10.0x4.0] "
                               "[Caption: text shortened with \u2026]");
}

TEST_F(Script, TheNoInternetPanelOpensOnceThereIsOne) {
  Run("show-no-internet\n");
  EXPECT_EQ(Frame(), ScriptRunner::Status::Finished);
  // The test changes nothing between the two runs: the fake itself has a panel to show the first
  // time and none the second.
  Run("show-no-internet\n");
  EXPECT_EQ(Frame(), ScriptRunner::Status::Failed);
  EXPECT_EQ(runner->Failure(), "script line 1: show-no-internet: there is no no-internet panel");
}

}  // namespace
}  // namespace Zelvar

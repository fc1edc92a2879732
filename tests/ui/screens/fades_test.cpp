/*
 * Checks the fades that cover the screen and the scene loads behind them, by stepping frames by
 * hand and reading opacity, canvas and pointer blocking. FaderFixture holds a lone fader;
 * ScenesFixture adds a directory of two small scenes that log their own life, and a scene fader on
 * the lasting canvas. A load that is asked for takes effect when FinishLoad runs, so the loop
 * calls it after both the lasting and the active scene have had their frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/log_capture.h"
#include "ui/fades/fader.h"
#include "ui/fades/loading_screen.h"
#include "ui/fades/scene_directory.h"
#include "ui/fades/scene_fader.h"
#include "ui/screens_file/screens_file.h"
#include "ui_scene_fixture.h"

namespace {

struct FaderFixture : UiSceneFixture {
  FaderFixture() : overlay(scene.CreateObject("Fader")) {
    // The overlay gets a canvas of its own, apart from the fixture's canvas, because Covering asks
    // whether the fader's canvas is on.
    overlay.AddComponent<Runtime::Ui::RectTransform>();
    overlay.AddComponent<Runtime::Ui::Canvas>();
    overlay.AddComponent<Runtime::Ui::CanvasGroup>();
    fader = &overlay.AddComponent<Kora::Fader>(tweens);
    // The timing test below counts on the 0.4 s duration that the shipped file gives.
    Kora::LoadScreensFile().ApplyTo(*fader);
    Frame();
  }
  float Opacity() const { return fader->group->Opacity(); }
  bool Covering() const { return fader->canvas->Enabled(); }
  void RunFor(float seconds, float step) {
    // Rounding keeps float error from losing a frame: 0.39 s in steps of 0.01 s is 39 frames even
    // if the quotient comes out just under 39.
    for (long frame = std::lround(seconds / step); frame > 0; --frame) Frame(step);
  }

  Runtime::SceneObject& overlay;
  Kora::Fader* fader = nullptr;
};

TEST(Fader, IdleItIsTransparentWithItsCanvasOff) {
  FaderFixture f;
  EXPECT_EQ(f.Opacity(), 0.0f);
  EXPECT_FALSE(f.Covering());
}

// The game flow's move to the next level: a fade in and out, the level changed 0.3 s after the start.
TEST(Fader, TheNextLevelFadeCoversInPointFourAndUncoversInAFurtherPointFour) {
  FaderFixture f;
  constexpr float kStep = 0.01f;
  f.fader->FadeInThenOut();
  // No opacity is negative, so if the scheduled call never ran, the check for more than 0 fails.
  float opacityAtLevelChange = -1.0f;
  f.scene.Scheduler().InvokeAfter(0.3f, [&] { opacityAtLevelChange = f.Opacity(); });
  // 39 of the 40 steps of the fade in: nearly covered, but not yet. The single step after this
  // completes it.
  f.RunFor(0.39f, kStep);
  EXPECT_LT(f.Opacity(), 1.0f);
  EXPECT_GT(opacityAtLevelChange, 0.0f);
  EXPECT_LT(opacityAtLevelChange, 1.0f);
  f.RunFor(0.01f, kStep);
  EXPECT_EQ(f.Opacity(), 1.0f) << "covered at 0.4 s";
  // This reaches 0.78 s, two steps before the end, so the canvas must still be on. It may go off
  // only once the opacity is 0.
  f.RunFor(0.38f, kStep);
  EXPECT_GT(f.Opacity(), 0.0f);
  EXPECT_TRUE(f.Covering());
  f.RunFor(0.02f, kStep);
  EXPECT_EQ(f.Opacity(), 0.0f) << "uncovered at 0.8 s";
  EXPECT_FALSE(f.Covering());
}

TEST(Fader, ASecondFadeInWhilePlayingAndAFadeOutWhileIdleAreDropped) {
  FaderFixture f;
  std::vector<std::string> calls;
  // Nothing is covered yet, so this request is dropped together with its callback, which must not
  // run later either.
  f.fader->FadeOut([&] { calls.push_back("out while idle"); });
  f.fader->FadeIn([&] { calls.push_back("in"); });
  // Half of the 0.4 s fade in, so the second request lands in the middle of it. By 0.7 s the cover
  // is complete and the next fade out is accepted; the one right after it finds that fade playing.
  f.Run(0.2f);
  f.fader->FadeIn([&] { calls.push_back("second in"); });
  f.Run(0.5f);
  f.fader->FadeOut([&] { calls.push_back("out"); });
  f.fader->FadeOut([&] { calls.push_back("second out"); });
  f.Run(0.5f);
  EXPECT_EQ(calls, (std::vector<std::string>{"in", "out"}));
  EXPECT_FALSE(f.Covering());
}

// A scene of the directory: its own object tree, built on demand.
class TestScene final : public Kora::LoadedScene {
 public:
  // Building and destruction both go to the log, so a test can check their order. The log is held
  // by reference and must outlive the scene.
  explicit TestScene(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {
    log_.push_back("built " + name_);
  }
  ~TestScene() override { log_.push_back("gone " + name_); }
  Runtime::Scene& GetScene() override { return scene_; }

 private:
  std::vector<std::string>& log_;
  std::string name_;
  Runtime::Scene scene_{{540.0f, 960.0f}};
};

// The frame loop with a directory: the lasting scene (with the scene fader) beside the active one,
// loads done between frames.
struct ScenesFixture : UiSceneFixture {
  ScenesFixture() {
    // The order of adding gives the indices: "Loading" is 0 and "MainGame" is 1. The tests load
    // and compare by these numbers.
    for (const char* name : {"Loading", "MainGame"})
      scenes.Add(name, [this, name] {
        auto built = std::make_unique<TestScene>(log, name);
        // Only "Loading" carries a loading screen, so it moves on by itself after its wait, while
        // "MainGame" stays until a test loads something else.
        if (std::string(name) == "Loading") built->GetScene().CreateObject("Loading").AddComponent<Kora::LoadingScreen>(scenes);
        return built;
      });
    Runtime::SceneObject& overlay = Panel("SceneFader");
    fader = &overlay.AddComponent<Kora::SceneFader>(scenes, tweens);
    Kora::LoadScreensFile().ApplyTo(*fader);
    // Asking for the scene is not enough: FinishLoad makes it active, so each test begins with
    // "Loading" in place.
    scenes.LoadScene(0);
    scenes.FinishLoad();
  }
  // The lasting scene's fader listens to the directory, so it goes first.
  ~ScenesFixture() { scene.Destroy(canvas); }
  void LoopFor(float seconds) {
    for (long frame = std::lround(seconds / kFrame); frame > 0; --frame) {
      Frame();
      if (Runtime::Scene* active = scenes.ActiveScene()) active->RunFrame(kFrame);
      scenes.FinishLoad();
    }
  }
  float Opacity() const { return fader->group->Opacity(); }

  // Declared before the directory and so destroyed after it: a scene that goes with the directory
  // still writes its "gone" line here.
  std::vector<std::string> log;
  Kora::SceneDirectory scenes;
  Kora::SceneFader* fader = nullptr;
};

TEST(LoadingScreen, LoadsTheGameSceneAfterHalfASecond) {
  ScenesFixture f;
  // The two runs stop on either side of the half second, at 0.45 s and 0.55 s.
  f.LoopFor(0.45f);
  EXPECT_EQ(f.scenes.ActiveSceneIndex(), 0);
  f.LoopFor(0.1f);
  EXPECT_EQ(f.scenes.ActiveSceneIndex(), 1);
  // The old scene is destroyed before the new one is built, so the two never exist side by side.
  EXPECT_EQ(f.log, (std::vector<std::string>{"built Loading", "gone Loading", "built MainGame"}));
}

TEST(SceneFader, CoversTheLoadThenUncoversTheNewScene) {
  ScenesFixture f;
  // Past the loading screen's half second, so "MainGame" is active and going to "Loading" is a
  // real change of scene.
  f.LoopFor(0.6f);
  f.fader->LoadScene(std::string("Loading"));
  f.LoopFor(f.fader->fadeTime / 2);
  EXPECT_GT(f.Opacity(), 0.0f);
  EXPECT_LT(f.Opacity(), 0.8f);
  EXPECT_FALSE(f.fader->group->blocksPointer);
  f.LoopFor(f.fader->fadeTime / 2 + 0.05f);
  // Read soon after the load, because "Loading" goes on to "MainGame" by itself half a second
  // after it arrives.
  EXPECT_EQ(f.scenes.ActiveSceneIndex(), 0);
  EXPECT_EQ(f.Opacity(), 1.0f) << "opaque while the new scene arrives";
  EXPECT_TRUE(f.fader->group->blocksPointer);
  f.LoopFor(f.fader->uncoverDelay + f.fader->fadeTime + 0.05f);
  EXPECT_EQ(f.Opacity(), 0.0f);
  EXPECT_FALSE(f.fader->group->blocksPointer);
}

// A scene that replaces itself by index: left covering, the game would never take input again.
TEST(SceneFader, AlsoUncoversASceneThatReloadedItself) {
  ScenesFixture f;
  f.LoopFor(0.6f);
  // Scene 1 is already active, so the index is the same before and after; the opacity and the
  // pointer blocking tell whether the fader noticed the reload.
  f.fader->LoadScene(1);
  f.LoopFor(f.fader->fadeTime + f.fader->uncoverDelay + f.fader->fadeTime + 0.1f);
  EXPECT_EQ(f.scenes.ActiveSceneIndex(), 1);
  EXPECT_EQ(f.Opacity(), 0.0f);
  EXPECT_FALSE(f.fader->group->blocksPointer);
}

TEST(SceneFader, ASecondCopyRemovesItselfAndTheFirstStays) {
  ScenesFixture f;
  Runtime::SceneObject& copy = f.Panel("SceneFader copy");
  copy.AddComponent<Kora::SceneFader>(f.scenes, f.tweens);
  // One frame is enough for the copy to go, and its whole object leaves the canvas, not just the
  // component.
  f.Frame();
  EXPECT_EQ(Kora::SceneFader::Instance, f.fader);
  EXPECT_EQ(f.canvas.FindChild("SceneFader copy"), nullptr);
}

TEST(SceneDirectory, AnUnknownNameIsLoggedAndLoadsNothing) {
  ScenesFixture f;
  LogCapture log;
  EXPECT_EQ(f.scenes.LoadSceneAsync("Nowhere"), nullptr);
  // The directory holds indices 0 and 1 only. FinishLoad then finds nothing to carry out, and the
  // first scene stays active.
  f.scenes.LoadScene(7);
  f.scenes.FinishLoad();
  EXPECT_TRUE(log.Contains("Nowhere"));
  EXPECT_TRUE(log.Contains("7"));
  EXPECT_EQ(f.scenes.ActiveSceneIndex(), 0);
}

}  // namespace

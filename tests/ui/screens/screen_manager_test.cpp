/*
 * Checks how the screen manager moves between screens: the history it keeps, the sides the screens
 * slide to, and who gets the player's back. The tests drive the full stack of shipped screens with
 * calls, keys and clicks, run frames, and then read the history and whether screens are live or
 * parked. A Back called by code acts even while screens move, whereas a player's press is dropped
 * during a switch and goes to an open modal panel first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "support/log_capture.h"
#include "runtime/canvas/button.h"
#include "runtime/canvas/image.h"
#include "screen_stack_fixture.h"

namespace {

using Ids = std::vector<std::string>;

TEST(ScreenManagerStart, ParksEveryScreenAndShowsHomeAtOnce) {
  ScreenStackFixture f;
  EXPECT_EQ(f.manager.CurrentScreenId(), "main");
  EXPECT_EQ(f.History(), Ids{"main"});
  // The name before ">" is empty because no screen was shown before the first one.
  EXPECT_EQ(f.switches, Ids{">main"});
  EXPECT_TRUE(ScreenStackFixture::IsLive(*f.screens["main"]));
  for (const auto& [id, screen] : f.screens) {
    if (id == "main") continue;
    EXPECT_TRUE(ScreenStackFixture::IsParked(*screen)) << id;
    // Sliding screens wait on the left, the side opposite to the one a forward switch sends the
    // old screen to. Fading screens have no side to check.
    if (screen->animType == Kora::AnimType::slide) {
      EXPECT_LT(screen->rectTransform->AnchoredPosition().x, 0.0f) << id;
    }
  }
  EXPECT_EQ(f.backButton->group->Opacity(), 0.0f);
  EXPECT_FALSE(f.backButton->group->interactable);
}

// A walk through the screens: forward ids, "<" for Back, "home"; the history and current screen after it.
struct Walk {
  const char* name;
  std::vector<std::string> steps;
  Ids history;
  // GoogleTest finds this function by argument-dependent lookup and prints the walk's name in its
  // messages instead of the raw bytes.
  friend void PrintTo(const Walk& walk, std::ostream* out) { *out << walk.name; }
};

class ScreenWalk : public testing::TestWithParam<Walk> {};

TEST_P(ScreenWalk, LeavesTheHistoryAndShowsItsLastScreen) {
  ScreenStackFixture f;
  for (const std::string& step : GetParam().steps) {
    if (step == "<")
      f.manager.Back();
    else if (step == "home")
      f.manager.home();
    else
      f.manager.show(step);
    f.Run(0.1f);  // quicker than a transition: the next step lands on screens still moving
  }
  // Lets every transition that the quick steps left unfinished come to its end, so that a late
  // hide shows up in the checks below.
  f.Run(1.0f);
  EXPECT_EQ(f.History(), GetParam().history);
  // A walk's expected history must not be empty, since its last entry names the screen that should
  // be live.
  const std::string current = GetParam().history.back();
  EXPECT_EQ(f.manager.CurrentScreenId(), current);
  // Every screen is checked, so a second one left live or stuck half way fails the walk too.
  for (const auto& [id, screen] : f.screens)
    EXPECT_TRUE(id == current ? ScreenStackFixture::IsLive(*screen) : ScreenStackFixture::IsParked(*screen)) << id;
}

// In the walk with "main" twice, the history grows to main, mate_select, main; the first back
// leaves main, mate_select and the second leaves main. The lambda at the end makes each walk's
// name part of the test name, so names must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Walks, ScreenWalk,
    testing::Values(
        Walk{"BackFromTheGameReturnsToTheLevelPages", {"mate_select", "level_select", "game", "<"},
             {"main", "mate_select", "level_select"}},
        Walk{"ShowingTheCurrentScreenDoesNothing", {"game", "game"}, {"main", "game"}},
        // The history holds "main" twice; going back must take the last entry off, not the first.
        Walk{"BackPopsTheLastEntryWhenHomeIsInTheHistoryTwice", {"mate_select", "main", "<", "<"}, {"main"}},
        Walk{"BackAtTheRootDoesNothing", {"<", "<"}, {"main"}},
        Walk{"HomeStartsTheHistoryAfresh", {"mate_select", "level_select", "home"}, {"main"}},
        // A quick shop and back: the game screen's hide must not switch it off after it came back.
        Walk{"QuickShopAndBackLeavesTheGameLive", {"game", "shop", "<"}, {"main", "game"}},
        Walk{"AFadingScreenComesBackLive", {"game", "rate_us", "<"}, {"main", "game"}},
        Walk{"AnUnknownIdLeavesTheCurrentScreenShown", {"game", "nowhere"}, {"main", "game"}}),
    [](const testing::TestParamInfo<Walk>& info) { return std::string(info.param.name); });

TEST(ScreenManagerSwitch, ForwardGoesOffRightAndBackComesInFromThere) {
  ScreenStackFixture f;
  f.manager.show("mate_select");
  f.Run(0.5f);
  EXPECT_GT(f.screens["main"]->rectTransform->AnchoredPosition().x, 0.0f);
  f.manager.Back();
  // A single frame, so "main" is caught just after it starts back and its side can still be read.
  f.Frame();
  EXPECT_GT(f.screens["main"]->rectTransform->AnchoredPosition().x, 0.0f) << "slides in from the right";
  f.Run(0.5f);
  EXPECT_LT(f.screens["mate_select"]->rectTransform->AnchoredPosition().x, 0.0f) << "left by going back";
  EXPECT_EQ(f.switches, (Ids{">main", "main>mate_select", "mate_select>main back"}));
}

TEST(ScreenManagerSwitch, AnUnknownIdIsLoggedAndRaisesNothing) {
  ScreenStackFixture f;
  LogCapture log;
  f.manager.show("nowhere");
  f.Run(0.5f);
  EXPECT_TRUE(log.Contains("nowhere"));
  // Only the entry from the start is there: a refused show must not tell listeners of a switch
  // that did not happen.
  EXPECT_EQ(f.switches, Ids{">main"});
  EXPECT_TRUE(ScreenStackFixture::IsLive(*f.screens["main"]));
}

TEST(ScreenManagerSwitch, AShowRightAfterAnAnimatedHideKeepsTheScreenOn) {
  ScreenStackFixture f;
  f.manager.show("game");
  f.Run(0.5f);
  f.manager.show("shop");
  // Short enough that the hide of "game" is still running when it is shown again. The 1 s run
  // below goes past the moment that hide would have ended, when it must not switch the screen off.
  f.Run(0.1f);
  f.manager.show("game", true, true);
  f.Run(1.0f);
  EXPECT_TRUE(ScreenStackFixture::IsLive(*f.screens["game"]));
}

TEST(ScreenManagerBackKey, GoesBackOnlyWhenEnabled) {
  for (const bool enabled : {true, false}) {
    ScreenStackFixture f;
    // Replaces the shipped setting, so both answers to the key are tried, each on a fresh stack.
    f.manager.mobileBackBtnEnable = enabled;
    f.manager.show("mate_select");
    f.Run(0.5f);
    f.input.Push(Runtime::InputEvent::KeyDown("escape"));
    f.Frame();
    EXPECT_EQ(f.manager.CurrentScreenId(), enabled ? "main" : "mate_select") << enabled;
  }
}

// Two presses of the player's back a few frames apart, on the back button or the back key: the second
// lands while the screens of the first still slide and is dropped, as a second tap on any button is.
TEST(ScreenManagerBackPressed, ASecondPressWhileTheScreensMoveIsIgnored) {
  // One way for the player to ask for back, with a label for the failure messages.
  struct Case {
    const char* story;
    std::function<void(ScreenStackFixture&)> request;
  };
  const Case cases[] = {
      {"back button", [](ScreenStackFixture& f) { f.backButton->OnButtonClick(); }},
      {"back key",
       [](ScreenStackFixture& f) {
         f.input.Push(Runtime::InputEvent::KeyDown("escape"));
         // The key is let go as well, so the next request is a new press and not a key still held.
         f.input.Push(Runtime::InputEvent::KeyUp("escape"));
       }},
  };
  for (const Case& c : cases) {
    ScreenStackFixture f;
    // All three are shown without a frame between them; the history takes each one at once, and
    // the run after it lets the screens settle.
    for (const char* id : {"mate_select", "level_select", "game"}) f.manager.show(id);
    f.Run(0.5f);
    c.request(f);
    // Two frames are about 0.03 s, so the second press falls well inside the slide.
    f.Frame();
    f.Frame();
    c.request(f);
    f.Run(0.5f);
    // Of four entries exactly one is gone. Had the second press counted, "level_select" would be
    // missing too.
    EXPECT_EQ(f.History(), (Ids{"main", "mate_select", "level_select"})) << c.story;
    EXPECT_TRUE(ScreenStackFixture::IsLive(*f.screens["level_select"])) << c.story;
    c.request(f);
    f.Frame();
    EXPECT_EQ(f.manager.CurrentScreenId(), "mate_select") << c.story << ": once still, back goes back again";
  }
}

TEST(ScreenManagerBackPressed, IsIgnoredWhileAForwardSwitchSlides) {
  ScreenStackFixture f;
  f.manager.show("mate_select");
  f.Run(0.1f);
  // Without a switch under way the ignored press below would prove nothing, so the test stops
  // here.
  ASSERT_TRUE(f.manager.IsSwitching());
  f.manager.OnBackPressed();
  EXPECT_EQ(f.manager.CurrentScreenId(), "mate_select");
  f.Run(0.5f);
  EXPECT_FALSE(f.manager.IsSwitching());
  f.manager.OnBackPressed();
  EXPECT_EQ(f.manager.CurrentScreenId(), "main");
}

// A panel the test opens and closes, that records the back keys it took.
struct TestPanel final : Kora::ModalPanel {
  bool IsModalOpen() const override { return open; }
  // Taking the key does not close the panel. It stays open until the test closes it, so one panel
  // can take several presses.
  void OnBackKey() override { ++backKeys; }
  bool open = false;
  int backKeys = 0;
};

// An open modal panel takes the player's back: the topmost open one gets it, and the screens behind stay.
TEST(ScreenManagerBackPressed, AnOpenModalPanelTakesIt) {
  ScreenStackFixture f;
  TestPanel lower;
  TestPanel upper;
  // The last panel in the list is the topmost one.
  f.manager.modalPanels = {&lower, &upper};
  f.manager.show("mate_select");
  f.Run(0.5f);
  auto escape = [&] {
    f.input.Push(Runtime::InputEvent::KeyDown("escape"));
    f.input.Push(Runtime::InputEvent::KeyUp("escape"));
    // Long enough for a slide to finish, so a press that wrongly reached the screens would change
    // the current one and be seen.
    f.Run(0.5f);
  };
  lower.open = upper.open = true;
  escape();
  EXPECT_EQ(upper.backKeys, 1);
  EXPECT_EQ(lower.backKeys, 0) << "only the topmost takes it";
  // With the top panel closed, the next open one below it takes over.
  upper.open = false;
  escape();
  EXPECT_EQ(lower.backKeys, 1);
  f.backButton->OnButtonClick();
  EXPECT_EQ(lower.backKeys, 2) << "the back button is the same back";
  EXPECT_EQ(f.manager.CurrentScreenId(), "mate_select");
  lower.open = false;
  escape();
  EXPECT_EQ(f.manager.CurrentScreenId(), "main");
  // Two presses of the key and one click were taken by panels; the last press came with both
  // closed and went to the screens.
  EXPECT_EQ(upper.backKeys + lower.backKeys, 3);
}

TEST(ScreenManagerBackKey, TheShippedDataEnablesIt) {
  ScreenStackFixture f;
  EXPECT_TRUE(f.manager.mobileBackBtnEnable);
}

TEST(ScreenBackButton, ShownOnScreensThatWantItAndNeverAtHome) {
  ScreenStackFixture f;
  // Gives the test a screen that wants no button, whatever the file says about it.
  f.screens["color_select"]->showBackButton = false;
  // Opacity and input must agree: a button that is invisible but still takes taps counts as
  // neither shown nor hidden.
  auto shown = [&] { return f.backButton->group->Opacity() == 1.0f && f.backButton->group->interactable; };
  auto hidden = [&] { return f.backButton->group->Opacity() == 0.0f && !f.backButton->group->interactable; };
  f.manager.show("mate_select");
  f.Run(0.3f);
  EXPECT_TRUE(shown());
  f.manager.show("color_select");
  f.Run(0.3f);
  EXPECT_TRUE(hidden()) << "by a switch";
  f.manager.show("game");
  f.Run(0.3f);
  EXPECT_TRUE(shown());
  f.manager.Back();
  f.Run(0.3f);
  EXPECT_TRUE(hidden()) << "by going back";
  f.manager.show("main");
  f.Run(0.3f);
  EXPECT_TRUE(hidden()) << "at home";
}

TEST(ScreenBackButton, AClickGoesBack) {
  ScreenStackFixture f;
  f.manager.show("mate_select");
  f.Run(0.5f);
  // No frame runs before the check: the current screen changes with the click itself, and the
  // slide follows.
  f.backButton->OnButtonClick();
  EXPECT_EQ(f.manager.CurrentScreenId(), "main");
}

// A level button on the level pages that starts a game, tapped twice while the pages slide away.
TEST(ScreenInput, ADoubleTapDuringTheTransitionStartsOneGame) {
  ScreenStackFixture f;
  f.manager.show("level_select");
  f.Run(0.5f);
  // The button is a child of the level pages, so it moves with them and is subject to their
  // group's input settings.
  Runtime::SceneObject& level = f.scene.CreateObject("0", &f.screens["level_select"]->Object());
  // Centred on the 540 by 960 canvas, it covers x from 170 to 370 and y from 430 to 530, so the
  // tap at 270, 480 hits its middle.
  level.AddComponent<Runtime::Ui::RectTransform>().Place({0.5f, 0.5f}, {0, 0}, {200, 100});
  level.AddComponent<Runtime::Ui::Image>();
  int gamesStarted = 0;
  level.AddComponent<Runtime::Ui::Button>().onClick.Add([&] {
    ++gamesStarted;
    f.manager.show("game");
  });
  auto tap = [&] {
    f.input.Push(Runtime::InputEvent::Down(Runtime::PointerButton::Primary, {270, 480}));
    f.input.Push(Runtime::InputEvent::Up(Runtime::PointerButton::Primary, {270, 480}));
    f.Frame();
    f.Frame();
  };
  tap();
  // If the first tap missed the button, the count after the second would say nothing about double
  // taps.
  ASSERT_EQ(gamesStarted, 1);
  // Two frames after the first tap was sent, the pages are still sliding away and must already be
  // deaf.
  tap();
  EXPECT_EQ(gamesStarted, 1);
  EXPECT_EQ(f.History(), (Ids{"main", "level_select", "game"}));
}

}  // namespace

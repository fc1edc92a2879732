/*
 * Tests the game-over pop-up and the manager that shows it by id. Showing zooms and fades the
 * panel in over a dimmed background and accepts input only at the end; hiding cuts input first,
 * calls the close callback at once and then animates out. The fixture wires one pop-up, its
 * background and the manager together, and its Shown and Hidden checks cover all of that state in
 * one go.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/log_capture.h"
#include "screen_stack_fixture.h"
#include "ui/popups/game_over_pop_up.h"
#include "ui/popups/pop_up_manager.h"

namespace {

using Kora::PopUp;
using Kora::PopUpData;

struct PopUpFixture : ScreenStackFixture {
  PopUpFixture()
      : background(Panel("Dim").GetComponent<Runtime::Ui::CanvasGroup>()),
        popUp(Panel("GameOver").AddComponent<Kora::GameOverPopUp>(tweens, manager)),
        popUps(scene.CreateObject("PopUps").AddComponent<Kora::PopUpManager>()) {
    // The manager finds the pop-up by this id, so it must match the one passed to show.
    popUp.popUpId = "game_over";
    Kora::LoadScreensFile().ApplyTo(popUp);
    popUp.blackBgPanel = background;
    popUps.popUps.push_back(&popUp);
    Frame();
  }
  // Fully shown also means the background has reached its configured dimming and blocks the
  // pointer, not just that the panel is opaque.
  bool Shown() const {
    return popUp.group->Opacity() == 1.0f && popUp.rectTransform->LocalScale() == 1.0f && popUp.group->interactable &&
           background->Opacity() == popUp.dimOpacity && background->blocksPointer;
  }
  // A hidden pop-up rests at scale 0.3, where the next zoom begins, and neither group may hold
  // back the pointer.
  bool Hidden() const {
    return popUp.group->Opacity() == 0.0f && popUp.rectTransform->LocalScale() == 0.3f && !popUp.group->interactable &&
           !popUp.group->blocksPointer && background->Opacity() == 0.0f && !background->blocksPointer;
  }

  Runtime::Ui::CanvasGroup* background;
  Kora::GameOverPopUp& popUp;
  Kora::PopUpManager& popUps;
};

TEST(PopUp, HiddenFromTheStartThenZoomsInAndTakesInputWhenDone) {
  PopUpFixture f;
  EXPECT_TRUE(f.Hidden());
  f.popUp.show();
  f.Frame();
  EXPECT_FALSE(f.popUp.group->interactable) << "not before the show has completed";
  EXPECT_GT(f.popUp.rectTransform->LocalScale(), 0.3f);
  f.Run(0.3f);
  EXPECT_TRUE(f.Shown());
}

TEST(PopUp, WithNoDurationItIsShownAtOnceAtFullScale) {
  PopUpFixture f;
  // With no duration the end state has to be set inside show itself, so no frame is run before the
  // check.
  f.popUp.animationInSec = 0.0f;
  f.popUp.show();
  EXPECT_TRUE(f.Shown());
}

TEST(PopUp, HideCallsTheCallbackFirstWithItsCancelFlagAndData) {
  PopUpFixture f;
  std::vector<std::string> calls;
  f.popUp.show({}, [&](bool cancelled, const PopUpData& data) {
    // Noting the opacity during the call shows the order: still 1 means the callback ran before
    // the panel began to fade.
    calls.push_back(std::string(cancelled ? "cancelled" : "done") + " " + std::to_string(data.size()) +
                    (f.popUp.group->Opacity() == 1.0f ? " before" : " after"));
  });
  f.Run(0.3f);
  f.popUp.hide(true);
  EXPECT_EQ(calls, std::vector<std::string>{"cancelled 0 before"});
}

TEST(PopUp, TheCloseCallbackRunsOnce) {
  PopUpFixture f;
  int closes = 0;
  f.popUp.show({}, [&](bool, const PopUpData&) { ++closes; });
  f.Run(0.3f);
  f.popUp.hide(false);
  f.Run(0.3f);
  // The second hide finds no callback left, so the count stays at 1.
  f.popUp.hide(false);
  EXPECT_EQ(closes, 1);
}

TEST(PopUp, StopsTakingInputWhenItsHideStarts) {
  PopUpFixture f;
  f.popUp.show();
  f.Run(0.3f);
  f.popUp.hide(false);
  // Input is off without any frame having run, so a quick second tap cannot reach a panel that is
  // closing.
  EXPECT_FALSE(f.popUp.group->interactable);
  EXPECT_FALSE(f.popUp.group->blocksPointer);
  EXPECT_FALSE(f.background->blocksPointer);
  f.Run(0.3f);
  EXPECT_TRUE(f.Hidden());
}

TEST(PopUp, HiddenDuringItsShowItStaysHidden) {
  PopUpFixture f;
  f.popUp.show();
  // 0.1 s is in the middle of the show, so its completion is still due when the hide comes.
  f.Run(0.1f);
  f.popUp.hide(false);
  f.Run(0.5f);
  EXPECT_TRUE(f.Hidden());
  f.popUp.show();
  f.Run(0.1f);
  f.popUp.HideImmediatly();
  f.Run(0.5f);
  EXPECT_TRUE(f.Hidden()) << "the show's completion must not switch it back on";
}

TEST(PopUp, WithoutABackgroundOnlyItsOwnGroupChanges) {
  PopUpFixture f;
  f.popUp.blackBgPanel = nullptr;
  // An opacity that neither showing nor hiding would leave behind makes any touch of the detached
  // background visible.
  f.background->SetOpacity(0.5f);
  f.popUp.show();
  f.Run(0.3f);
  EXPECT_EQ(f.popUp.group->Opacity(), 1.0f);
  EXPECT_EQ(f.background->Opacity(), 0.5f);
}

TEST(PopUpManager, ShowsByIdWithDataAndCallback) {
  PopUpFixture f;
  bool closed = false;
  f.popUps.show("game_over", {std::string("x")}, [&](bool, const PopUpData&) { closed = true; });
  f.Run(0.3f);
  EXPECT_TRUE(f.Shown());
  f.popUp.hide(false);
  // No frame is run after hide, so the callback must have come from within that call.
  EXPECT_TRUE(closed);
}

TEST(PopUpManager, AnUnknownIdIsLogged) {
  PopUpFixture f;
  LogCapture log;
  f.popUps.show("nowhere");
  EXPECT_TRUE(log.Contains("nowhere"));
  EXPECT_TRUE(f.Hidden());
}

TEST(GameOverPopUp, BackGoesBackOneScreenAndHidesInTheSameCall) {
  PopUpFixture f;
  // Two screens are stacked so that going back from the game has a definite target.
  f.manager.show("level_select");
  f.manager.show("game");
  f.popUp.show();
  f.Run(0.5f);
  f.popUp.back();
  EXPECT_EQ(f.manager.CurrentScreenId(), "level_select");
  // Input is already off here, while the fade itself needs the frames that follow.
  EXPECT_FALSE(f.popUp.group->interactable);
  f.Run(0.5f);
  EXPECT_TRUE(f.Hidden());
}

}  // namespace

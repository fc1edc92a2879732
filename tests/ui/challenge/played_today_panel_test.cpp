#include <gtest/gtest.h>

#include <functional>

#include "puzzle/scores/score_manager.h"
#include "runtime/canvas/canvas.h"
#include "ui/challenge/challenge_scene.h"
#include "ui/mate_select/create_mate_screen.h"

namespace Kora {
namespace {

using Chess::Game::Game_ID;
using Chess::Game::ScoreManager;

// Today's challenge played, the daily button offers the panel instead; the real group list and score
// manager stand behind "More".
class PlayedToday : public ChallengeScene {
 protected:
  PlayedToday() {
    mates = &CreateMateScreen(canvas->Object(), tweens, {*screens, fakes.adverts},
                              static_cast<int>(game->settings.levelData.mates.size()));
    mates->Follow(*game, fakes.analytics);
    mates->Initialize();
    mates->hide(true, true);
    // Before the plain stand-in of the same id.
    screens->screens.insert(screens->screens.begin(), mates);
    scores.OnEnable();
    Frames(1);
    // A challenge was played today.
    game->startDailyChallenge(0);
    daily->data.isLevelPlayed = true;
    screens->show("main");
    Seconds(0.5f);
  }
  ~PlayedToday() override { scores.OnDisable(); }

  void PressDaily() {
    daily->startDailyChallenge();
    Seconds(0.5f);
  }
  const Runtime::SceneObject& PanelButton(const char* name) const {
    return *panel->GetParts().panel->Object().FindChild("Card")->FindChild(name);
  }

  MateScreen* mates = nullptr;
  ScoreManager scores{saves, *game, *screen, fakes.daily, std::vector<ScoreManager::MateData>(6, ScoreManager::MateData{})};
};

TEST_F(PlayedToday, TheDailyButtonSlidesThePanelInAndYesOpensTheCalendar) {
  const Runtime::Ui::RectTransform& rect = *panel->GetParts().panel;
  EXPECT_FALSE(rect.Object().ActiveSelf());
  PressDaily();
  ASSERT_TRUE(rect.Object().ActiveSelf());
  EXPECT_NEAR(rect.AnchoredPosition().y, 0.0f, 0.5f);
  EXPECT_EQ(screens->CurrentScreenId(), "main");
  Tap(PanelButton("Yes"));
  EXPECT_FALSE(rect.Object().ActiveSelf());
  EXPECT_EQ(screens->CurrentScreenId(), "daily_challenge");
}

// The close button, a tap on the dim around the card and the back key each put the panel away and
// leave the home screen as it was; a tap on the card itself does not.
TEST_F(PlayedToday, ThePanelClosesByItsButtonATapOutsideOrTheBackKey) {
  struct Case {
    const char* story;
    std::function<void()> close;
  };
  const Runtime::ScreenPoint outside{270.0f, 900.0f};
  const Case cases[] = {
      {"close button", [this] { Tap(PanelButton("Close")); }},
      {"tap outside the card",
       [&] {
         Frame({Runtime::InputEvent::Down(Runtime::PointerButton::Primary, outside)});
         Frame({Runtime::InputEvent::Up(Runtime::PointerButton::Primary, outside)});
       }},
      {"back key", [this] { Frame({Runtime::InputEvent::KeyDown("escape"), Runtime::InputEvent::KeyUp("escape")}); }},
  };
  const Runtime::SceneObject& shown = panel->GetParts().panel->Object();
  for (const Case& c : cases) {
    PressDaily();
    ASSERT_TRUE(shown.ActiveSelf()) << c.story;
    Tap(*shown.FindChild("Card")->FindChild("Body"));
    Seconds(0.5f);
    ASSERT_TRUE(panel->IsModalOpen()) << c.story << ": a tap on the card is not a tap outside it";
    c.close();
    EXPECT_FALSE(panel->IsModalOpen()) << c.story << ": deaf from the start of its slide";
    Seconds(0.5f);
    EXPECT_FALSE(shown.ActiveSelf()) << c.story;
    EXPECT_EQ(screens->CurrentScreenId(), "main") << c.story;
    EXPECT_EQ(screens->ScreenStack.size(), 1u) << c.story;
    EXPECT_FALSE(Runtime::Ui::CanvasesBlockPointerAt(scene, outside)) << c.story << ": the home screen takes taps";
  }
}

TEST_F(PlayedToday, APuzzleReachedThroughMoreIsRecordedAsAPuzzle) {
  PressDaily();
  Tap(PanelButton("More"));
  ASSERT_EQ(screens->CurrentScreenId(), "mate_select");
  Seconds(0.5f);
  // Straight from the group's entry, as its play button starts the group's newest level.
  Tap(mates->container->Child(1).GetComponent<MateBtn>()->playButton->Object());
  ASSERT_EQ(screens->CurrentScreenId(), "game");
  EXPECT_EQ(game->currentSelectedGame, Game_ID::Checkmate_Puzzle);
  Seconds(0.5f);
  PlaySolution();
  ASSERT_TRUE(screen->levelCompleted);
  // A solved mate in 2 in the group's history; the challenge's keeps only its first entry.
  EXPECT_EQ(scores.getListByMateIndex(1), (std::vector<std::int32_t>{0, 3}));
  EXPECT_EQ(scores.getListByMateIndex(scores.ChallengeDataIndex()), (std::vector<std::int32_t>{0}));
}

}  // namespace
}  // namespace Kora

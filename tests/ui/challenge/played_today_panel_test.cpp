#include <gtest/gtest.h>

#include "puzzle/scores/score_manager.h"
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
    mates = &CreateMateScreen(canvas->Object(), tweens, {*game, *screens, fakes.adverts, fakes.analytics});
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
  ScoreManager scores{saves, *screen, fakes.daily, std::vector<ScoreManager::MateData>(6, ScoreManager::MateData{})};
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

/*
 * Drives the home screen through the wired menu scene: where its buttons lead, and what its hint
 * counter, title, music, banner and sound button do as it is left and shown again. Tests leave
 * with a tap and return with Back, then wait either one frame, to catch what happens as the screen
 * appears, or long enough for the transition to end.
 */
#include "menu_scene.h"

namespace Kora {
namespace {

using Chess::Game::Game_ID;

class HomeScreen : public MenuScene {};

struct HomeButton {
  std::string button;
  std::string screen;
  // Empty for a button whose row makes no claim about the selected game.
  std::optional<Game_ID> game;
  // GoogleTest finds this by argument-dependent lookup and names the button in a failure message
  // instead of dumping the bytes of the struct.
  friend void PrintTo(const HomeButton& button, std::ostream* out) { *out << button.button; }
};

class HomeButtons : public MenuScene, public testing::WithParamInterface<HomeButton> {};

TEST_P(HomeButtons, LeadToTheirScreen) {
  ASSERT_EQ(Current(), "main");
  // A known starting choice, so the rows that expect the daily challenge or normal play can pass
  // only if the button changed it.
  game->setGame(Game_ID::Checkmate_Puzzle);
  TapAndSettle(Child(*home, GetParam().button));
  EXPECT_EQ(Current(), GetParam().screen);
  if (GetParam().game) {
    EXPECT_EQ(game->currentSelectedGame, *GetParam().game);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Home, HomeButtons,
    testing::Values(HomeButton{"DailyChallenge", "daily_challenge", Game_ID::Daily_Challenge},
                    HomeButton{"Calendar", "daily_challenge", Game_ID::Daily_Challenge},
                    HomeButton{"Puzzles", "mate_select", Game_ID::Checkmate_Puzzle},
                    HomeButton{"PlayComputer", "color_select", Game_ID::Normal_Play},
                    HomeButton{"TwoPlayers", "game", Game_ID::Normal_Play},
                    HomeButton{"Rate", "rate_us", std::nullopt}, HomeButton{"Settings", "settings", std::nullopt}),
    [](const testing::TestParamInfo<HomeButton>& info) { return info.param.button; });

TEST_F(HomeScreen, TheHintCounterShowsTheWalletAndHidesForAFreeGame) {
  const Runtime::SceneObject& pill = Child(*home, "Currency");
  EXPECT_EQ(home->Counter().Shown(), std::to_string(startingHints));
  currency->Give("hint", 2);
  EXPECT_EQ(home->Counter().Shown(), std::to_string(startingHints + 2));

  TapAndSettle(Child(*home, "PlayComputer"));
  EXPECT_FALSE(pill.ActiveSelf());
  screens->Back();
  Seconds(0.6f);
  EXPECT_EQ(Current(), "main");
  EXPECT_TRUE(pill.ActiveSelf()) << "shown again with the home screen";
  TapAndSettle(Child(*home, "Puzzles"));
  EXPECT_TRUE(pill.ActiveSelf());
}

TEST_F(HomeScreen, TheTitleRisesIntoPlaceWhenShown) {
  TapAndSettle(Child(*home, "Settings"));
  EXPECT_FLOAT_EQ(home->title->AnchoredPosition().y, home->titleOffsetY) << "sent away with the screen";
  screens->Back();
  // One frame in, the title must still be far below its place, which shows that it travels and
  // does not jump there.
  Frames(1);
  EXPECT_LT(home->title->AnchoredPosition().y, -300.0f);
  Seconds(home->titleAnimTime + 0.1f);
  EXPECT_FLOAT_EQ(home->title->AnchoredPosition().y, 0.0f);
}

TEST_F(HomeScreen, TheMusicPlaysFromTheFirstShowingOnAndIsNotRestarted) {
  EXPECT_EQ(music.playing, "sounds/music.ogg");
  // A marker in the recording player: starting any track again would overwrite it, even with the
  // same file.
  music.playing = "restarted?";
  TapAndSettle(Child(*home, "Settings"));
  screens->Back();
  Seconds(0.6f);
  EXPECT_EQ(music.playing, "restarted?");
}

TEST_F(HomeScreen, HidesTheBannerWhenShown) {
  adverts.ShowBanner();
  TapAndSettle(Child(*home, "Settings"));
  screens->Back();
  Frames(1);
  EXPECT_FALSE(adverts.IsBannerVisible());
}

TEST_F(HomeScreen, TheSoundButtonMutesBothVolumesAndGivesThemBack) {
  // Two different volumes, so that restoring one value to both or swapping them would fail.
  audio->ChangeVolume(AudioManager::Audio_type::SOUND, 0.4f);
  audio->ChangeVolume(AudioManager::Audio_type::MUSIC, 0.7f);
  Tap(Child(*home, "Sound"));
  EXPECT_TRUE(home->Muted());
  EXPECT_EQ(SavedVolumes(), std::pair(0.0f, 0.0f));
  // The same image is read after both taps, so the button has to change its sprite and not replace
  // the icon object.
  const auto* icon = Child(*home, "Sound").FindChild("Icon")->GetComponent<Runtime::Ui::Image>();
  EXPECT_EQ(icon->sprite, home->soundOffIcon);
  Tap(Child(*home, "Sound"));
  EXPECT_EQ(SavedVolumes(), std::pair(0.4f, 0.7f));
  EXPECT_EQ(icon->sprite, home->soundOnIcon);
}

}  // namespace
}  // namespace Kora

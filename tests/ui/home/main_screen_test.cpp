/*
 * Taps through the home screen on the wired menu scene and checks where its buttons lead and how
 * the counter, title, music, banner and sound button behave. The title test works on drawn output
 * instead of object state: ShownTitleParts replays a recorded drawing and cuts the title's texts
 * to the clip, and Overlap compares what is left with the buttons' rectangles. Waiting 0.6 seconds
 * lets a transition finish, while a single frame or a bare Tap catches the screen in the middle of
 * one.
 */
#include <algorithm>
#include <optional>
#include <vector>

#include "menu_scene.h"
#include "runtime/canvas/recording_ui_painter.h"

namespace Kora {
namespace {

using Chess::Game::Game_ID;

class HomeScreen : public MenuScene {};

struct HomeButton {
  std::string button;
  std::string screen;
  std::optional<Game_ID> game;
  // GoogleTest finds this by argument-dependent lookup and uses it to print the parameter; without
  // it a failure would show the struct as raw bytes.
  friend void PrintTo(const HomeButton& button, std::ostream* out) { *out << button.button; }
};

class HomeButtons : public MenuScene, public testing::WithParamInterface<HomeButton> {};

TEST_P(HomeButtons, LeadToTheirScreen) {
  ASSERT_EQ(Current(), "main");
  // A known starting game, so the buttons expected to choose Daily_Challenge or Normal_Play must
  // really change it.
  game->setGame(Game_ID::Checkmate_Puzzle);
  TapAndSettle(Child(*home, GetParam().button));
  EXPECT_EQ(Current(), GetParam().screen);
  if (GetParam().game) {
    EXPECT_EQ(game->currentSelectedGame, *GetParam().game);
  }
}

// The lambda names each case after its button, as in Home/HomeButtons.LeadToTheirScreen/Puzzles,
// so the button strings must be unique and fit for a test name: no spaces or punctuation.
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

// What the painter was asked to draw of the title, as far as the clip in force let it show.
std::vector<Runtime::Ui::Rect> ShownTitleParts(const Runtime::Scene& scene) {
  Runtime::Ui::RecordingUiPainter painter;
  Runtime::Ui::DrawCanvases(scene, painter);
  std::vector<Runtime::Ui::Rect> shown;
  // The clip in force at this point of the recording: a new one replaces the last, and with none
  // the whole text counts.
  std::optional<Runtime::Ui::Rect> clip;
  for (const auto& call : painter.calls) {
    if (call.what == "clip" || call.what == "no clip") {
      clip = call.what == "clip" ? std::optional(call.rect) : std::nullopt;
    } else if (call.what == "text ZELVAR" || call.what == "text Mate-in-N chess puzzles") {
      Runtime::Ui::Rect part = call.rect;
      if (clip) {
        // Intersects text and clip. If they miss each other the difference is negative: a text
        // from 0 to 100 and a clip from 120 to 200 give left 120 and right 100, so the width
        // becomes 0 and the part is dropped below.
        const float left = std::max(part.x, clip->x), right = std::min(part.x + part.width, clip->x + clip->width);
        const float bottom = std::max(part.y, clip->y), top = std::min(part.y + part.height, clip->y + clip->height);
        part = {left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
      }
      if (part.width > 0.0f && part.height > 0.0f) shown.push_back(part);
    }
  }
  return shown;
}

// The comparisons are strict, so rectangles that merely share an edge do not overlap: 0 to 10 and
// 10 to 20 are apart.
bool Overlap(const Runtime::Ui::Rect& a, const Runtime::Ui::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// At start-up, on every return home and on leaving, the title moves inside its own area: no frame
// draws any of it over the menu buttons or the top row.
TEST_F(HomeScreen, TheTitleDropsIntoItsPlaceWithoutCrossingTheButtons) {
  std::vector<Runtime::Ui::Rect> others;
  for (const char* name : {"DailyChallenge", "Puzzles", "PlayComputer", "TwoPlayers", "Currency", "Settings"})
    others.push_back(Child(*home, name).GetComponent<Runtime::Ui::RectTransform>()->ScreenRect());
  int framesShown = 0;
  auto watch = [&](float seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
      Frames(1);
      const std::vector<Runtime::Ui::Rect> parts = ShownTitleParts(scene);
      framesShown += parts.empty() ? 0 : 1;
      // A failed ASSERT_FALSE leaves the lambda, not the test, so one crossing ends this watch and
      // the checks after it still run.
      for (const auto& part : parts)
        for (const auto& other : others) ASSERT_FALSE(Overlap(part, other)) << "frame " << frame;
    }
  };
  TapAndSettle(Child(*home, "Settings"));
  EXPECT_FLOAT_EQ(home->title->AnchoredPosition().y, home->titleOffsetY) << "sent away with the screen";
  EXPECT_EQ(home->titleGroup->Opacity(), 0.0f);
  screens->Back();
  watch(home->titleAnimTime + 0.1f);
  EXPECT_FLOAT_EQ(home->title->AnchoredPosition().y, 0.0f);
  EXPECT_EQ(home->titleGroup->Opacity(), 1.0f);
  // Tapped without settling, so that the watch sees the title on its way out.
  Tap(Child(*home, "Settings"));
  watch(home->titleAnimTime + 0.1f);
  // Keeps the test from passing on nothing: with no title drawn, the loops above would have had no
  // parts to compare.
  EXPECT_GT(framesShown, 20);
}

TEST_F(HomeScreen, TheMusicPlaysFromTheFirstShowingOnAndIsNotRestarted) {
  EXPECT_EQ(music.playing, "sounds/music.ogg");
  // A marker in place of the path: starting the track again would write the path over it.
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
  // Two different volumes, so that giving them back swapped would fail the last check.
  audio->ChangeVolume(AudioManager::Audio_type::SOUND, 0.4f);
  audio->ChangeVolume(AudioManager::Audio_type::MUSIC, 0.7f);
  Tap(Child(*home, "Sound"));
  EXPECT_TRUE(home->Muted());
  EXPECT_EQ(SavedVolumes(), std::pair(0.0f, 0.0f));
  const auto* icon = Child(*home, "Sound").FindChild("Icon")->GetComponent<Runtime::Ui::Image>();
  EXPECT_EQ(icon->sprite, home->soundOffIcon);
  Tap(Child(*home, "Sound"));
  EXPECT_EQ(SavedVolumes(), std::pair(0.4f, 0.7f));
  EXPECT_EQ(icon->sprite, home->soundOnIcon);
}

}  // namespace
}  // namespace Kora

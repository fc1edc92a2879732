#include <gtest/gtest.h>

#include <filesystem>

#include "ui/challenge/challenge_scene.h"
#include "ui/support/canvas_shot.h"

namespace Kora {
namespace {

class CalendarShots : public ChallengeScene {
 protected:
  // The board is the game screen's; off it, the app shows no board behind the menus.
  CalendarShots() { board->Object().SetActive(false); }

  std::filesystem::path File(const char* name) const { return std::filesystem::path(ZELVAR_SHOTS_DIR) / name; }
  Testing::CanvasShot shot{scene};
};

TEST_F(CalendarShots, TheCalendarOnItsTwentySeventhDay) {
  daily->data.completedLevelsList = {0, 1, 2, 4, 20, 21, 23, 25};
  ShowCalendar(27);
  ASSERT_EQ(ShownPage(), 1);
  const auto surface = shot.Shoot(File("challenge_calendar.png"));
  // The tick of a solved challenge in the accent colour.
  const Runtime::Ui::Rect tick = Showing(21).bkMarkTick->GetComponent<Runtime::Ui::RectTransform>()->ScreenRect();
  const SDL_Color colour = Testing::CanvasShot::Pixel(surface, tick.Centre().x, tick.Centre().y - 3.0f);
  EXPECT_GT(colour.g, 150);
  EXPECT_LT(colour.r, 120);
}

// The calendar slides in and out across the whole width; its next page (challenges 21-40) must
// never show outside the strip's view meanwhile.
TEST_F(CalendarShots, OnlyTheCurrentPageShowsWhileTheScreenSlides) {
  const auto view = [this] {
    return calendar->selectedPanel().layout->Object().GetComponent<Runtime::Ui::RectTransform>()->ScreenRect();
  };
  const auto frame = [this] { Frames(1); };
  daily->data.completedLevels = 5;
  screens->show("daily_challenge");
  int checked = shot.CheckNothingRightOf(view, frame, 20, File("challenge_sliding.png"));
  ASSERT_EQ(ShownPage(), 0);
  screens->Back();
  checked += shot.CheckNothingRightOf(view, frame, 20, File("challenge_sliding.png"));
  EXPECT_GT(checked, 4) << "the strip's view never stood partly on the screen";
}

TEST_F(CalendarShots, ThePlayedTodayPanel) {
  daily->data.isLevelPlayed = true;
  screens->show("main");
  Seconds(0.5f);
  daily->startDailyChallenge();
  Seconds(0.5f);
  const auto surface = shot.Shoot(File("challenge_played_today.png"));
  EXPECT_TRUE(panel->GetParts().panel->Object().ActiveSelf());
  // The close button's cross, light on the card, where its two strokes meet.
  const Runtime::Ui::Rect close = panel->GetParts().close->Object().GetComponent<Runtime::Ui::RectTransform>()->ScreenRect();
  EXPECT_GT(Testing::CanvasShot::Pixel(surface, close.Centre().x, close.Centre().y).r, 120);
}

}  // namespace
}  // namespace Kora

/*
 * Runs the daily challenge manager against a real game controller, a clock the tests set by hand,
 * and saves that outlive the manager. Setting the clock and launching again stands for the app
 * being closed and reopened on another date, so what one manager stored is what the next one
 * reads. A launch decides how many challenges are open, and a win or loss played on the controller
 * comes back to the manager and uses up the day. The tests then read the manager's data, the panel
 * and the screens shown.
 */
#include "manager_fakes.h"

#include "platform/fakes/fixed_device_clock.h"
#include "puzzle/daily/daily_challenge_manager.h"
#include "puzzle/game/game_story.h"

namespace Chess::Game {
namespace {

using namespace std::chrono;

using ManagerFakes::Panel;
using ManagerFakes::Reminder;

Platform::DateTime Day(int year, unsigned month, unsigned day) {
  // The type is written std::chrono::year because the parameter of the same name hides it here.
  return local_days{std::chrono::year{year} / month / day} + hours(10);
}

class DailyChallenge : public GameStory {
 protected:
  DailyChallenge() {
    // Ra8 mates at once on this board, the king being shut in by its own pawns, while a1a2 misses
    // the mate and loses. The game's list below is the same one, so an index means the same
    // challenge on both sides.
    for (int i = 0; i < 3; i++) catalogue.levels.push_back({0, std::to_string(i) + ",6k1/5ppp/8/8/8/8/8/RR5K w - - 0 1"});
    daily.challenges = catalogue.levels;
  }

  // The app starts (again) on the clock's day.
  DailyChallengeManager& Launch() {
    // The old manager is destroyed before the new one is built; assignment alone would build the
    // new one first and have both alive for a moment. A reference returned by an earlier launch
    // dangles from here on.
    manager.reset();
    manager = std::make_unique<DailyChallengeManager>(
        DailyChallengeManager::Scene{saves, clock, panel, screens, reminder}, catalogue);
    manager->Follow(*game);
    manager->OnEnable();
    manager->Start();
    return *manager;
  }

  Platform::Fakes::FixedDeviceClock clock{Day(2026, 12, 21)};
  Panel panel;
  Reminder reminder;
  ChallengeLevels catalogue;
  // Declared last so that it is destroyed first, before the clock, panel, reminder and catalogue
  // it was given.
  std::unique_ptr<DailyChallengeManager> manager;
};

TEST_F(DailyChallenge, TheFirstStartOpensChallengeZero) {
  Launch().startDailyChallenge();
  // completedLevels counts the challenges opened, not those solved: 1 open means index 0 is
  // today's.
  EXPECT_EQ(manager->data.completedLevels, 1);
  EXPECT_EQ(game->currentSelectedGame, Game_ID::Daily_Challenge);
  EXPECT_EQ(daily.currentIndex, 0);
  EXPECT_EQ(screens.shown.back(), "game");
}

// Today's challenge starts on the controller the manager follows, not on the first one created.
TEST_F(DailyChallenge, TodaysChallengeStartsOnTheControllerFollowed) {
  // Kept alive so that Instance still points to it. A manager that reached for Instance would
  // switch this controller to the daily challenge, which the check on Normal_Play below would
  // catch.
  const std::unique_ptr<GameManager> earlier = std::move(game);
  Build();
  ASSERT_EQ(GameManager::Instance, earlier.get());
  Launch().startDailyChallenge();
  EXPECT_EQ(game->currentSelectedGame, Game_ID::Daily_Challenge);
  EXPECT_EQ(earlier->currentSelectedGame, Game_ID::Normal_Play);
  Play("a1a2");  // a loss on the followed controller uses up the day
  // The failure comes after the defender's answer, so the day is not used up until frames have
  // run.
  Frames(2);
  EXPECT_TRUE(manager->data.isLevelPlayed);
}

TEST_F(DailyChallenge, OneMoreChallengeOpensPerNewDayHoweverLongTheAbsence) {
  Launch();
  Launch();
  EXPECT_EQ(manager->data.completedLevels, 1) << "twice on the same day";
  EXPECT_EQ(reminder.resets, 1);
  clock.Set(Day(2026, 12, 28));
  Launch();
  EXPECT_EQ(manager->data.completedLevels, 2) << "a week away opens one, not seven";
  // Day and month both fall here, 28 to 1 and 12 to 1; just the year rises.
  clock.Set(Day(2027, 1, 1));
  Launch();
  EXPECT_EQ(manager->data.completedLevels, 3) << "a new year is a new day";
}

// Starts on the clock's dates, and the number of open challenges after each.
struct ClockCase {
  const char* story;
  std::vector<std::pair<Platform::DateTime, int32_t>> starts;
};

// GoogleTest finds this by argument type and prints the story in failure messages instead of raw
// bytes.
void PrintTo(const ClockCase& c, std::ostream* out) { *out << c.story; }

class ClockMoves : public DailyChallenge, public testing::WithParamInterface<ClockCase> {};

// The date of a start is kept even when it is earlier: after 20 March, a start on 25 February
// opens nothing but becomes the date to beat, so 26 February opens the second challenge.
TEST_P(ClockMoves, OnlyALaterDayThanTheStoredOneOpensAChallenge) {
  int start = 0;
  for (const auto& [date, open] : GetParam().starts) {
    clock.Set(date);
    Launch();
    EXPECT_EQ(manager->data.completedLevels, open) << "start " << ++start << " on " << Platform::FormatDateTime(date);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Dates, ClockMoves,
    testing::Values(
        ClockCase{"the next month", {{Day(2027, 1, 31), 1}, {Day(2027, 2, 1), 2}}},
        ClockCase{"the next year", {{Day(2026, 12, 31), 1}, {Day(2027, 1, 1), 2}}},
        // Going back never opens one; coming forward again is a later day than the one set back to.
        ClockCase{"a clock moved back and forth",
                  {{Day(2027, 2, 20), 1}, {Day(2027, 1, 25), 1}, {Day(2027, 2, 20), 2}, {Day(2027, 1, 25), 2},
                   {Day(2027, 2, 20), 3}, {Day(2027, 1, 25), 3}}},
        ClockCase{"an earlier month with a later day",
                  {{Day(2027, 3, 20), 1}, {Day(2027, 2, 25), 1}, {Day(2027, 2, 25), 1}, {Day(2027, 2, 26), 2}}},
        ClockCase{"an earlier year with a later month",
                  {{Day(2027, 1, 5), 1}, {Day(2026, 6, 10), 1}, {Day(2026, 6, 11), 2}}},
        ClockCase{"one start dated 9999",
                  {{Day(2026, 12, 21), 1}, {Day(9999, 12, 31), 2}, {Day(2026, 12, 22), 2}, {Day(2026, 12, 23), 3}}}),
    StoryName<ClockCase>);

TEST_F(DailyChallenge, TodayIsPlayedOnceWonOrLost) {
  Launch().startDailyChallenge();
  Play("a1a2");  // a loss
  Frames(2);
  EXPECT_TRUE(manager->data.isLevelPlayed);
  // With the day used up, a second start brings up the panel, and its yes button leads to the
  // challenge screen, not into a game.
  manager->startDailyChallenge();
  EXPECT_TRUE(panel.visible);
  manager->OnYesPressed();
  EXPECT_FALSE(panel.visible);
  EXPECT_EQ(screens.shown.back(), "daily_challenge");
}

TEST_F(DailyChallenge, SolvingAChallengeTwiceRecordsItOnce) {
  Launch();
  manager->LevelComplete(0);
  manager->LevelComplete(0);
  EXPECT_EQ(manager->data.completedLevelsList, std::vector<int32_t>{0});
  EXPECT_TRUE(manager->IsLevelCompleted(0));
  Launch();
  EXPECT_TRUE(manager->data.isLevelPlayed) << "stored";
}

TEST_F(DailyChallenge, PastTheCatalogueTodayStaysTheLastChallenge) {
  for (int day = 21; day < 26; day++) {
    clock.Set(Day(2026, 12, day));
    Launch();
  }
  // Five days open five although the catalogue holds three: the count runs on, and today's index
  // stops at 3 - 1 = 2.
  EXPECT_EQ(manager->data.completedLevels, 5);
  EXPECT_TRUE(manager->PastTheLastChallenge());
  EXPECT_EQ(manager->TodaysChallengeIndex(), 2);
  manager->startDailyChallenge();
  EXPECT_EQ(daily.currentIndex, 2);

  // The last challenge, solved on an earlier day, still uses up the day when it is won again.
  manager->LevelComplete(2);
  clock.Set(Day(2026, 12, 26));
  Launch();
  // Index 2 is already in the list, so nothing is added, yet the win must still mark the new day
  // as played.
  manager->LevelComplete(2);
  EXPECT_EQ(manager->data.completedLevelsList, std::vector<int32_t>{2});
  // An unchanged number of screens shows that the panel came up in place of the game.
  const size_t shown = screens.shown.size();
  manager->startDailyChallenge();
  EXPECT_TRUE(panel.visible);
  EXPECT_EQ(screens.shown.size(), shown);
}

}  // namespace
}  // namespace Chess::Game

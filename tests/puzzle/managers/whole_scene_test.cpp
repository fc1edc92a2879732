#include "whole_scene.h"

namespace Chess::Game {
namespace {

using namespace std::chrono;

TEST_F(WholeScene, AHintedPuzzleIsPaidForScoredReportedAndTheRewardKeepsItsPromise) {
  StartPuzzle(1, 0);
  game->OnHintPressed();  // the one hint there is
  EXPECT_EQ(currency->getAmount("hint"), 0);
  EXPECT_EQ(counter.text, "0");
  Play("b1b7");
  Frames(1);
  game->OnHintPressed();  // none left
  // With the balance at 0 a press leads to the shop, one rewarded advert request and a reward
  // notification.
  EXPECT_EQ(screens.shown.back(), "shop");
  EXPECT_EQ(adverts.rewardedRequests, 1);
  ASSERT_EQ(notifications.sentOnChannel.size(), 1u);
  EXPECT_EQ(notifications.sentOnChannel[0].notification.title, "Daily Reward");
  Play("a6a8");

  EXPECT_EQ(game->mateSaveData[1].levelsData[0].stars, 2) << "one hint taken";
  EXPECT_EQ(scores->getListByMateIndex(1), (std::vector<int32_t>{0, 0})) << "-1 for the hinted move, +1 for the other";
  EXPECT_EQ(gameScreen.graphsShown, 1);
  // The whole list is compared, so an extra, missing or reordered event fails; two presses account
  // for four Hint_taken entries.
  EXPECT_EQ(AnalyticsNames(), (std::vector<std::string>{"login", "level_start", "levelStarted", "Hint_taken",
                                                         "Hint_taken", "Hint_taken", "Hint_taken", "level_up",
                                                         "Level_Completed"}));
  ASSERT_EQ(analyticsServices.progressions.size(), 2u);
  EXPECT_EQ(analyticsServices.progressions[0].stage, "level_0");
  EXPECT_EQ(analyticsServices.progressions[1].stage, "level_1") << "the level now open";

  clock.Set(local_days{year{2026} / 12 / 23} + hours(7));  // Wednesday, after the reward fell due
  Launch();
  // The balance was 0 after the first press, so both hints were credited since.
  EXPECT_EQ(currency->getAmount("hint"), 2);
}

TEST_F(WholeScene, TheDailyChallengeOpensOncePerDayAndKeepsARunningScore) {
  dailyManager->startDailyChallenge();
  EXPECT_EQ(screens.shown.back(), "game");
  Play("a1a8");
  EXPECT_EQ(gameScreen.LastPopUp(), "ChallengeAfterWin");
  EXPECT_EQ(dailyManager->data.completedLevelsList, std::vector<int32_t>{0});
  EXPECT_EQ(scores->getListByMateIndex(2), (std::vector<int32_t>{5, 6}));
  dailyManager->startDailyChallenge();
  EXPECT_TRUE(panel.visible) << "today's challenge was played";

  Launch();  // later the same day
  // A second launch on the same date must not advance the count, or the player would get another
  // challenge that day.
  EXPECT_EQ(dailyManager->data.completedLevels, 1);
  dailyManager->startDailyChallenge();
  EXPECT_TRUE(panel.visible);

  clock.Set(local_days{year{2026} / 12 / 22} + hours(9));
  Launch();
  dailyManager->startDailyChallenge();
  EXPECT_EQ(game->currentPlayedLevelData, challenges.levels[1].fen);
  Play("a6a7");  // not the stored first move
  Frames(1);
  EXPECT_EQ(gameScreen.LastPopUp(), "ChallengeAfterWin") << "a challenge's loss shows the same pop-up";
  // A lost challenge uses up the day as a won one does, but its index 1 stays out of the completed
  // list.
  EXPECT_TRUE(dailyManager->data.isLevelPlayed);
  EXPECT_EQ(dailyManager->data.completedLevelsList, std::vector<int32_t>{0});
  // The win added 1 (5 to 6) and the loss took 2 (6 to 4).
  EXPECT_EQ(scores->getListByMateIndex(2), (std::vector<int32_t>{5, 6, 4}));
  const std::vector<std::string> names = AnalyticsNames();
  EXPECT_EQ(std::count(names.begin(), names.end(), "Daily_Challenge_Level_Complete"), 1);
}

// Saves that fail (the data folder became unwritable) must not take back what the player did: the
// owners read their files back only after a write that succeeded.
TEST_F(WholeScene, AfterFailedSavesPlayGoesOnWithTheRecordsInMemory) {
  saves.failWrites = true;
  const int writesBefore = saves.writes;
  dailyManager->startDailyChallenge();
  Play("a1a8");
  EXPECT_EQ(dailyManager->data.completedLevelsList, std::vector<int32_t>{0});
  EXPECT_EQ(scores->getListByMateIndex(2), (std::vector<int32_t>{5, 6}));
  dailyManager->startDailyChallenge();
  EXPECT_TRUE(panel.visible) << "today's won challenge is not offered again";

  // Measured before playing, so the check holds whatever scores the list already has.
  const std::size_t scoresBefore = scores->getListByMateIndex(0).size();
  StartPuzzle(0, 0);
  Play("a1a8");
  EXPECT_EQ(scores->getListByMateIndex(0).size(), scoresBefore + 1) << "the new score stays";

  currency->trySpent("hint", 1);
  currency->trySpent("hint", 1);  // none left: the reward is planned
  EXPECT_TRUE(reminders->hintData.isRewardSheduled);
  // The counter rises for failed writes too, so it shows attempts, at least four here.
  EXPECT_GT(saves.writes, writesBefore + 3) << "every owner tried to save";
}

// The score is saved with the win, the progress 0.3 s later: an app killed in between comes back
// with the level still to win and its score already kept, and winning it again must not score twice.
TEST_F(WholeScene, AWinWhoseProgressWasNotSavedIsNotScoredAgain) {
  StartPuzzle(0, 0);
  Play("a1a8");
  ASSERT_EQ(scores->getListByMateIndex(0), (std::vector<int32_t>{0, 1}));
  saves.failWrites = true;  // killed: nothing after the score reaches the files
  Close();
  saves.failWrites = false;
  Launch();
  ASSERT_EQ(game->mateSaveData[0].activeLevels, 1) << "the win was lost with the progress";

  StartPuzzle(0, game->mateSaveData[0].activeLevels - 1);  // the group button
  Play("a1a8");
  EXPECT_EQ(scores->getListByMateIndex(0), (std::vector<int32_t>{0, 1})) << "the same win, scored once";
  Seconds(0.5f);
  Launch();
  EXPECT_EQ(game->mateSaveData[0].activeLevels, 2);
  StartPuzzle(0, 1);
  Play("f1f8");
  EXPECT_EQ(scores->getListByMateIndex(0), (std::vector<int32_t>{0, 1, 1})) << "the next level scores as ever";
}

TEST_F(WholeScene, PastTheLastChallengeTheRepeatedLastOneIsStillScored) {
  // Launching on a new date is enough to advance the count; no challenge is played on these days.
  for (int day = 22; day <= 23; day++) {
    clock.Set(local_days{year{2026} / 12 / day} + hours(9));
    Launch();
  }
  ASSERT_EQ(dailyManager->data.completedLevels, 3) << "one day more than there are challenges";
  dailyManager->startDailyChallenge();
  ASSERT_EQ(game->currentPlayedLevelData, challenges.levels[1].fen);
  Play("b1b7");
  Frames(1);
  Play("a6a8");
  ASSERT_TRUE(gameScreen.levelCompleted);
  // Both solver moves earn a point: 5 + 1 + 1 = 7.
  EXPECT_EQ(scores->getListByMateIndex(2), (std::vector<int32_t>{5, 7}));
}

}  // namespace
}  // namespace Chess::Game

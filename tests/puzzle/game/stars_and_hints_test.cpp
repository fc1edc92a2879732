/*
 * Checks how stars are scored and what a hint shows and costs, by solving puzzles through
 * GameStory after a chosen number of retries and hint presses. Both must come before the winning
 * move, because the win settles the stars and resets the retry count. Where a line is stored, the
 * hint is its next move; for a mate in 1 the person's player object is asked to search, and the
 * test delivers the answer itself.
 */
#include "puzzle/game/game_story.h"

namespace Chess::Game {
namespace {

// Stars by retries and hints: 3, 2 or 0 by retries; hints subtract in mates in 2 and more, and
// make a mate in 1 worth nothing.
struct StarsCase {
  const char* story;
  int group;
  int retries;
  bool hintOnEveryMove;
  int expectedStars;
};

class Stars : public GameStory, public testing::WithParamInterface<StarsCase> {
 protected:
  void Solve(int group) {
    const bool hints = GetParam().hintOnEveryMove;
    if (group == 0) {
      if (hints) game->OnHintPressed();
      Play("a1a8");
      return;
    }
    if (hints) game->OnHintPressed();
    Play("b1b7");
    Frames(1);
    // A hint covers one solver move, so the second press has to wait until the reply has been
    // played.
    if (hints) game->OnHintPressed();
    Play("a6a8");
  }
};

TEST_P(Stars, AreAwardedByRetriesAndHints) {
  const StarsCase& story = GetParam();
  std::vector<int> rewarded;
  game->OnStarsRewarded.Add([&](int stars) { rewarded.push_back(stars); });
  StartPuzzle(story.group, 0);
  for (int i = 0; i < story.retries; i++) game->OnRetryPressed();
  Solve(story.group);
  ASSERT_TRUE(gameScreen.levelCompleted);
  EXPECT_EQ(game->mateSaveData[story.group].levelsData[0].stars, story.expectedStars);
  EXPECT_EQ(rewarded, std::vector<int>{story.expectedStars}) << "raised also when equal to the stored 0";
  EXPECT_EQ(game->retryCount, 0);
}

// In a mate in 2 each hint costs one star, 3 - 2 = 1; a mate in 1 drops to 0 with a single hint.
INSTANTIATE_TEST_SUITE_P(
    Puzzles, Stars,
    testing::Values(StarsCase{"clean", 1, 0, false, 3}, StarsCase{"one retry", 1, 1, false, 2},
                    StarsCase{"two retries", 1, 2, false, 0}, StarsCase{"two hints", 1, 0, true, 1},
                    StarsCase{"mate in 1 with a hint", 0, 0, true, 0}),
    StoryName<StarsCase>);

TEST_F(GameStory, StoredStarsNeverDecreaseAndAnEqualCountIsRewardedAgain) {
  std::vector<int> rewarded;
  game->OnStarsRewarded.Add([&](int stars) { rewarded.push_back(stars); });
  const auto solveLevelZero = [&](int retries) {
    StartPuzzle(0, 0);
    for (int i = 0; i < retries; i++) game->OnRetryPressed();
    Play("a1a8");
  };
  solveLevelZero(0);
  solveLevelZero(2);
  solveLevelZero(0);
  // The middle run scores 0 after two retries, below the stored 3, so it raises nothing; the third
  // run equals the stored 3 and does.
  EXPECT_EQ(rewarded, (std::vector<int>{3, 3}));
  EXPECT_EQ(game->mateSaveData[0].levelsData[0].stars, 3);
}

TEST_F(GameStory, RetriesCountUntilAWinEvenAcrossLevels) {
  StartPuzzle(0, 0);
  game->OnRetryPressed();
  game->OnRetryPressed();
  StartPuzzle(0, 1);
  Play("f1f8");
  // The two retries made on level 0 still count when level 1 is won, which gives 0 stars.
  EXPECT_EQ(game->mateSaveData[0].levelsData[1].stars, 0);
  EXPECT_EQ(analytics.events[1], "retry 0 0 0");
}

TEST_F(GameStory, AHintShowsTheStoredMoveOnceAndChargesOnce) {
  wallet.hints = 5;
  StartPuzzle(1, 0);
  game->OnHintPressed();
  game->OnHintPressed();
  EXPECT_EQ(wallet.hints, 4);
  EXPECT_FALSE(arrow.shown) << "drawn in the next frame";
  Frames(1);
  ASSERT_TRUE(arrow.shown);
  EXPECT_EQ(arrow.shown->first, (WorldPoint{1.5f, 0.5f, 0.0f}));   // b1
  EXPECT_EQ(arrow.shown->second, (WorldPoint{1.5f, 6.5f, 0.0f}));  // b7
  EXPECT_EQ(boardView.highlighted, Move(1, 49, 0));
  // One digit per solver move, set to 1 when that move's hint is given. The charge follows the
  // same rule: 5 - 1 = 4 here, then 3 after the second move's hint.
  EXPECT_EQ(game->hintString, "10");

  Play("b1b7");
  Frames(1);
  game->OnHintPressed();
  EXPECT_EQ(game->hintString, "11");
  EXPECT_EQ(game->hintUsedCount, 2);
  EXPECT_EQ(wallet.hints, 3);
}

TEST_F(GameStory, AHintWithoutCurrencyOpensTheShopAndAsksForARewardedAdvert) {
  wallet.hints = 0;
  StartPuzzle(1, 0);
  game->OnHintPressed();
  EXPECT_EQ(screens.shown, std::vector<std::string>{"shop"});
  EXPECT_EQ(adverts.rewardedRequests, 1);
  EXPECT_EQ(analytics.events.back(), "hint 0 1 0");
  EXPECT_EQ(game->hintString, "00");
  Frames(1);
  EXPECT_FALSE(arrow.shown);
}

TEST_F(GameStory, AMateInOneChallengeChargesOnlyForTheHintsItGives) {
  wallet.hints = 5;
  // No moves follow the position in this record, so the hint has to come from a search.
  daily.challenges = {{0, "1,6k1/5ppp/8/8/8/8/8/RR5K w - - 0 1"}};
  game->startDailyChallenge(0);
  game->OnHintPressed();
  game->OnHintPressed();  // the first hint is still being searched for
  EXPECT_EQ(wallet.hints, 4);
  EXPECT_EQ(Human().hintRequests, 1);
  Human().DeliverHint(Move(0, 56, 0));
  Frames(1);
  ASSERT_TRUE(arrow.shown);
  game->OnHintPressed();  // once a hint is shown, each press gives, and charges, another
  EXPECT_EQ(wallet.hints, 3);
  EXPECT_EQ(Human().hintRequests, 2);
}

TEST_F(GameStory, AMateInOneHintIsSearchedForByThePerson) {
  StartPuzzle(0, 0);
  game->OnHintPressed();
  EXPECT_EQ(Human().hintRequests, 1);
  EXPECT_EQ(game->hintString, "1");
  Human().DeliverHint(Move(1, 57, 0));  // the search found Rb8#, not the stored Ra8#
  Frames(1);
  ASSERT_TRUE(arrow.shown);
  EXPECT_EQ(arrow.shown->second, (WorldPoint{1.5f, 7.5f, 0.0f}));
}

}  // namespace
}  // namespace Chess::Game

/*
 * Checks the score histories that ScoreManager keeps, one for each mate group with the daily
 * challenge's last. Outcomes reach the manager in two ways: by calls to OnGameComplete and
 * OnGameOver after the game's selection and record are set by hand, or by moves played on the
 * board. The tests for saved histories make a second manager on the same store and read what it
 * loads.
 */
#include "platform/storage/save_store.h"
#include "puzzle/game/game_story.h"
#include "puzzle/scores/score_manager.h"

namespace Chess::Game {
namespace {

class Scores : public GameStory {
 protected:
  Scores() {
    // Four puzzle groups that start at 0, then the challenge at index 4, whose different start of
    // 5 tells it from the others.
    scores = std::make_unique<ScoreManager>(saves, *game, gameScreen, daily,
                                            std::vector<ScoreManager::MateData>{{0, {}}, {0, {}}, {0, {}}, {0, {}}, {5, {}}});
    scores->OnEnable();
  }
  ~Scores() override { scores.reset(); }

  std::vector<int32_t> History(int entry) const { return scores->getListByMateIndex(entry); }

  std::unique_ptr<ScoreManager> scores;
};

TEST_F(Scores, AFirstRunStartsEveryHistoryWithItsInitialScore) {
  EXPECT_EQ(History(0), std::vector<int32_t>{0});
  EXPECT_EQ(History(4), std::vector<int32_t>{5});
  EXPECT_EQ(scores->ChallengeDataIndex(), 4);
}

// Solved: m + 1 - i per move, -(i + 1) for a hinted one; failed: the moves before the failing one,
// minus the number of moves; stored never below 0.
struct ScoreCase {
  const char* story;
  // The group's index counted from 0, so 1 is mate in 2; it is also the m of the formula above.
  int mate;
  bool solved;
  int moves;
  const char* hints;
  int32_t stored;
};

class PuzzleScore : public Scores, public testing::WithParamInterface<ScoreCase> {};

TEST_P(PuzzleScore, IsAppendedToTheGroupsHistory) {
  const ScoreCase& story = GetParam();
  game->currentSelectedGame = Game_ID::Checkmate_Puzzle;
  game->currentSelectedMate = story.mate;
  game->currentSelectedLevel = 0;
  game->currentPlayedLevelData = story.story;
  game->mateSaveData.resize(4);
  if (story.solved)
    scores->OnGameComplete(story.hints);
  else
    scores->OnGameOver(story.moves, story.hints);
  EXPECT_EQ(scores->getCurrentScore(story.mate), story.stored);
  EXPECT_EQ(gameScreen.graphsShown, 1);
}

// With i counted from 0, mate in 3 clean gives 3 + 2 + 1 = 6, and a hint on the first of two moves
// gives -1 + 1 = 0. Failing mate in 3 on the second move gives 3 for the first move minus 2 moves,
// 1; failing on the first gives 0 - 1, stored as 0.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, PuzzleScore,
    testing::Values(ScoreCase{"mate in 2 with a hint on the first move", 1, true, 2, "10", 0},
                    ScoreCase{"mate in 2 with a hint on the second move", 1, true, 2, "01", 0},
                    ScoreCase{"mate in 3 clean", 2, true, 3, "000", 6},
                    ScoreCase{"mate in 4 clean", 3, true, 4, "0000", 10},
                    ScoreCase{"mate in 3 failed on the second move", 2, false, 2, "000", 1},
                    ScoreCase{"mate in 3 failed on the first move", 2, false, 1, "000", 0}));

// The histories score the controller they were made on, not whichever controller was created first.
TEST_F(Scores, TheControllerTheManagerIsMadeOnIsTheOneScored) {
  // Kept alive rather than destroyed, so that Build makes a second controller while Instance still
  // points at the first.
  const std::unique_ptr<GameManager> earlier = std::move(game);
  Build();
  ASSERT_EQ(GameManager::Instance, earlier.get());
  scores = std::make_unique<ScoreManager>(saves, *game, gameScreen, daily,
                                          std::vector<ScoreManager::MateData>{{0, {}}, {0, {}}, {0, {}}, {0, {}}, {5, {}}});
  scores->OnEnable();
  StartPuzzle(0, 0);
  Play("a1a8");
  EXPECT_EQ(History(0), (std::vector<int32_t>{0, 1}));
  EXPECT_EQ(earlier->lastPlayedLevelData, "") << "the first controller played nothing";
}

TEST_F(Scores, OnlyTheFirstOutcomeOnTheNewestLevelCounts) {
  StartPuzzle(0, 0);
  Play("a1a2");  // fails
  Frames(2);
  EXPECT_EQ(History(0).size(), 2u);
  game->OnRetryPressed();
  Play("a1a8");  // the same record again
  EXPECT_EQ(History(0).size(), 2u) << "a retry of the scored record is not scored again";

  StartPuzzle(0, 1);  // the newest level
  Play("f1f8");
  EXPECT_EQ(History(0).size(), 3u);
  StartPuzzle(0, 0);  // an older level now that level 2 is open
  Play("a1a8");
  EXPECT_EQ(History(0).size(), 3u) << "replaying an older level adds nothing";
}

TEST_F(Scores, TheChallengeHistoryIsARunningTotalThatStopsAtZero) {
  game->currentSelectedGame = Game_ID::Daily_Challenge;
  daily.today = 0;
  const auto outcome = [&](int mateIn, bool solved) {
    // Sets the size of the step, mateIn + 1: a loss at 1 costs 2, a loss at 3 costs 4 and a win at
    // 0 earns 1.
    daily.current.mateIn = mateIn;
    // The growing history gives the records "1", "2" and "3"; with one record for all three, the
    // later outcomes would count as already scored.
    game->currentPlayedLevelData = std::to_string(History(4).size());
    if (solved)
      scores->OnGameComplete("0");
    else
      scores->OnGameOver(1, "0");
  };
  outcome(1, false);  // 5 - 2
  outcome(3, false);  // 3 is below 4: 0
  outcome(0, true);   // + 1
  EXPECT_EQ(History(4), (std::vector<int32_t>{5, 3, 0, 1}));
}

TEST_F(Scores, HistoriesWrittenBeforeTheCatalogueGrewKeepTheChallengeLast) {
  Platform::SaveStore old(ScoreManager::saveId, saves);
  // An older save with one puzzle group and the challenge. Its last entry has to move from index 1
  // to index 3 of the larger catalogue.
  old.AddSerialized("scores_lists", std::vector<ScoreManager::MateData>{{0, {0, 2}}, {5, {5, 7}}});
  ASSERT_TRUE(old.Save());
  scores = std::make_unique<ScoreManager>(saves, *game, gameScreen, daily,
                                          std::vector<ScoreManager::MateData>{{0, {}}, {1, {}}, {2, {}}, {5, {}}});
  EXPECT_EQ(History(0), (std::vector<int32_t>{0, 2}));
  EXPECT_EQ(History(1), std::vector<int32_t>{1});
  EXPECT_EQ(History(2), std::vector<int32_t>{2});
  EXPECT_EQ(History(scores->ChallengeDataIndex()), (std::vector<int32_t>{5, 7}));
  scores->setScore(2, 3);  // a new group is scored like any other
  EXPECT_EQ(History(2), (std::vector<int32_t>{2, 3}));
}

TEST_F(Scores, HistoriesSurviveARestart) {
  scores->setScore(1, 3);
  // The new manager is constructed before the assignment destroys the old one, so setScore itself
  // must have saved. The empty catalogue offers no initial scores: what is read comes from the
  // store.
  scores = std::make_unique<ScoreManager>(saves, *game, gameScreen, daily, std::vector<ScoreManager::MateData>{});
  EXPECT_EQ(History(1), (std::vector<int32_t>{0, 3}));
  EXPECT_EQ(scores->getHighScore(1), 3);
}

}  // namespace
}  // namespace Chess::Game

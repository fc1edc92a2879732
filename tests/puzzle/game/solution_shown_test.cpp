#include "puzzle/game/failed_attempt_why.h"
#include "puzzle/game/game_story.h"

namespace Chess::Game {
namespace {

// A rook ladder, mate in 3: 1.Rb6+ Kf7 2.Ra7+ Ke8 3.Rb8#.
constexpr const char* ladderFen = "8/8/6k1/R7/8/8/8/1R5K w - - 0 1";
const std::vector<Move> ladderLine{Move(1, 41, 0), Move(46, 53, 0), Move(32, 48, 0), Move(53, 60, 0), Move(41, 57, 0)};

LevelData CatalogueWithAMateInThree() {
  LevelData data = StoryCatalogue();
  data.mates.push_back({{std::string("301,") + ladderFen + ",1,41,0,32,48,0,41,57,0,46,53,0,53,60,0"}});
  return data;
}

// What the scores and the daily challenge are told of each attempt: failures (solver moves made)
// and completions.
class SolutionShown : public GameStory {
 protected:
  SolutionShown() : GameStory(false) {
    Build(CatalogueWithAMateInThree());
    ListenStatic(GameManager::OnGameOverCallBack, [this](int moves, const std::string&) { failures.push_back(moves); });
    ListenStatic(GameManager::OnGameComplete, [this](const std::string&) { completions += 1; });
    game->OnSolutionShown.Add([this](int group, int level) { shown.emplace_back(group, level); });
  }

  void StartLadder() { StartPuzzle(2, 0); }

  // The stored line, the defender answering each move in the frame after it.
  void PlayTheLadder() {
    for (const char* move : {"b1b6", "a5a7", "b6b8"}) {
      Play(move);
      Frames(1);
    }
  }

  std::vector<int> failures;
  int completions = 0;
  std::vector<std::pair<int, int>> shown;
};

TEST_F(SolutionShown, OnTheFailurePanelThenSolvedCountsAsAFailure) {
  StartLadder();
  Play("b1b6");
  Frames(1);
  Play("h1g2");
  Frames(1);
  ASSERT_EQ(gameScreen.LastPopUp(), "MateAfterGameOver");
  ASSERT_EQ(failures, std::vector<int>{2});
  EXPECT_EQ(game->AttemptLine().wrongPly, 2) << "the move list marks the wrong move";

  game->OnShowSolutionPressed();
  EXPECT_EQ(shown, (std::vector<std::pair<int, int>>{{2, 0}}));
  EXPECT_TRUE(game->SolutionWasShown());
  const MoveLine line = game->StoredLine();
  EXPECT_EQ(line.fen, ladderFen);
  EXPECT_EQ(line.moves, ladderLine);
  EXPECT_EQ(failures, std::vector<int>{2}) << "the failure is counted once";

  game->OnRetryPressed();
  EXPECT_TRUE(game->SolutionWasShown()) << "a retry is still after the solution";
  PlayTheLadder();
  EXPECT_EQ(game->GetGameState(), GameManager::Result::BlackIsMated);
  EXPECT_FALSE(gameScreen.levelCompleted);
  EXPECT_TRUE(gameScreen.levelFailed);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(failures, (std::vector<int>{2, 3}));
  EXPECT_EQ(gameScreen.LastPopUp(), "MateAfterGameOver");
  EXPECT_EQ(gameScreen.LastMessage(), "Checkmate, not solved:\nthe solution was shown");
  EXPECT_EQ(game->mateSaveData[2].levelsData[0].stars, 0);
  EXPECT_EQ(game->currentSelectedLevel, 0) << "no next level opens";
  EXPECT_EQ(game->mateSaveData[2].activeLevels, 1);
  Seconds(1.5f);
  EXPECT_EQ(fader.fades, 0) << "nothing moves on to the next level";
  EXPECT_FALSE(FailedAttemptWhy(*game).Ask()) << "a mate holds no wrong move to explain";
}

// Shown on the solver's turn, the solution ends the attempt where it stands; Rewind comes back to
// that position with the moves kept, and the mate from there is still no solve.
TEST_F(SolutionShown, DuringAnAttemptEndsItAndRewindReturnsToWhereItWasAsked) {
  StartLadder();
  Play("b1b6");
  Frames(1);
  const std::string asked = Fen();
  game->OnShowSolutionPressed();
  EXPECT_EQ(shown.size(), 1u);
  EXPECT_TRUE(gameScreen.levelFailed);
  EXPECT_FALSE(game->isPlaying);
  EXPECT_EQ(gameScreen.LastPopUp(), "MateAfterGameOver");
  EXPECT_EQ(failures, std::vector<int>{1});
  EXPECT_EQ(game->AttemptLine().wrongPly, -1) << "no move was wrong";
  EXPECT_FALSE(FailedAttemptWhy(*game).Ask());

  game->OnRetryFromHerePressed();
  EXPECT_EQ(Fen(), asked);
  EXPECT_EQ(game->gameMoves, std::vector<Move>(ladderLine.begin(), ladderLine.begin() + 2));
  EXPECT_FALSE(gameScreen.levelFailed);
  Play("a5a7");
  Frames(1);
  Play("b6b8");
  EXPECT_TRUE(gameScreen.levelFailed);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(game->mateSaveData[2].levelsData[0].stars, 0);
}

// Not while the defender is to move, nor once the level is won, nor outside catalogue puzzles; a
// give-up at the very start records a failure of no moves.
TEST_F(SolutionShown, OnlyOnTheSolversTurnOfACataloguePuzzle) {
  StartLadder();
  Play("b1b6");
  game->OnShowSolutionPressed();
  EXPECT_TRUE(shown.empty()) << "the defender's reply is awaited";
  Frames(1);
  game->OnRetryPressed();
  game->OnShowSolutionPressed();
  EXPECT_EQ(shown.size(), 1u);
  EXPECT_EQ(failures, std::vector<int>{0});

  StartPuzzle(1, 0);
  EXPECT_FALSE(game->SolutionWasShown()) << "another level";
  Play("b1b7");
  Frames(1);
  Play("a6a8");
  ASSERT_TRUE(gameScreen.levelCompleted);
  game->OnShowSolutionPressed();
  EXPECT_EQ(shown.size(), 1u) << "a won level";
  EXPECT_EQ(completions, 1) << "another level is solved as ever";

  daily.challenges = {{2, std::string("1,") + ladderFen + ",1,41,0,32,48,0,41,57,0,46,53,0,53,60,0"}};
  game->startDailyChallenge(0);
  game->OnShowSolutionPressed();
  EXPECT_EQ(shown.size(), 1u) << "the daily challenge";
  EXPECT_TRUE(game->StoredLine().moves.empty());
  EXPECT_TRUE(game->isPlaying);

  game->setGame(Game_ID::Checkmate_Puzzle);
  game->setMate(2);
  game->setFEN(0, 2);
  EXPECT_TRUE(game->SolutionWasShown()) << "the level played again in the session";
}

// A mate in 1 stored without its move still has one to show.
TEST_F(SolutionShown, AMateInOneWithoutItsStoredMoveShowsAMate) {
  StartPuzzle(0, 3);  // ...Ra1#
  game->OnShowSolutionPressed();
  const MoveLine line = game->StoredLine();
  ASSERT_EQ(line.moves.size(), 1u);
  EXPECT_EQ(line.moves[0], Named("a8a1"));
}

}  // namespace
}  // namespace Chess::Game

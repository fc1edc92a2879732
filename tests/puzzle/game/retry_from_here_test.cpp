#include "puzzle/game/game_story.h"

namespace Chess::Game {
namespace {

// A rook ladder, mate in 3: 1.Rb6+ Kf7 2.Ra7+ Ke8 3.Rb8#.
constexpr const char* ladderFen = "8/8/6k1/R7/8/8/8/1R5K w - - 0 1";

LevelData CatalogueWithAMateInThree() {
  LevelData data = StoryCatalogue();
  data.mates.push_back({{std::string("301,") + ladderFen + ",1,41,0,32,48,0,41,57,0,46,53,0,53,60,0"}});
  return data;
}

// The position the named moves reach from the fen, as the rules core makes it.
Board Reached(const std::string& fen, const std::vector<Move>& moves) {
  Board board;
  board.LoadPosition(fen);
  for (const Move move : moves) board.MakeMove(move);
  return board;
}

class RetryFromHere : public GameStory {
 protected:
  RetryFromHere() : GameStory(false) { Build(CatalogueWithAMateInThree()); }

  void StartLadder() { StartPuzzle(2, 0); }

  // 1.Rb6+ Kf7, then the wrong 2.Kg2: the failure panel is up.
  void FailOnTheSecondMove() {
    Play("b1b6");
    Frames(1);
    Play("h1g2");
    Frames(1);
    ASSERT_EQ(gameScreen.LastPopUp(), "MateAfterGameOver");
  }

  const std::vector<Move> firstMoveAndReply{Move(1, 41, 0), Move(46, 53, 0)};
};

TEST_F(RetryFromHere, AfterAWrongSecondMoveReturnsToItsPositionAndTheRightMoveThenWins) {
  std::vector<std::pair<int, int>> retried;
  game->OnGameRetry.Add([&](int group, int level) { retried.emplace_back(group, level); });
  std::vector<Move> humanMoves;
  StartLadder();
  FailOnTheSecondMove();
  game->onHumanMoveMade.Add([&](Move move) { humanMoves.push_back(move); });

  game->OnRetryFromHerePressed();
  const Board expected = Reached(ladderFen, firstMoveAndReply);
  EXPECT_EQ(Fen(), FenUtility::CurrentFen(expected));
  EXPECT_EQ(FenUtility::CurrentFen(game->searchBoard), FenUtility::CurrentFen(expected));
  EXPECT_EQ(game->board.RepetitionPositionHistory, expected.RepetitionPositionHistory);
  EXPECT_EQ(game->searchBoard.RepetitionPositionHistory, expected.RepetitionPositionHistory);
  EXPECT_EQ(game->gameMoves, firstMoveAndReply);
  EXPECT_EQ(game->moveCounter, 1);
  EXPECT_EQ(game->aiMateMoveCounter, 1) << "the next stored reply is the second";
  EXPECT_EQ(game->currentMateMovesRemain, 1);
  EXPECT_EQ(humanMoves, std::vector<Move>{Move(1, 41, 0)}) << "the screen's counter counts the kept move";
  EXPECT_EQ(boardView.moves.back(), std::make_pair(Move(46, 53, 0), false)) << "the last kept move is marked";
  EXPECT_EQ(retried, (std::vector<std::pair<int, int>>{{2, 0}}));
  EXPECT_FALSE(gameScreen.levelFailed);
  EXPECT_EQ(gameScreen.LastPopUp(), "MateInGame");
  EXPECT_FALSE(tick.shown);
  EXPECT_TRUE(game->isPlaying);
  EXPECT_EQ(analytics.events.back(), "retry 0 2 0");

  Play("a5a7");
  Frames(1);
  EXPECT_EQ(game->gameMoves.back(), Move(53, 60, 0)) << "the defender plays its second stored reply";
  Play("b6b8");
  EXPECT_TRUE(gameScreen.levelCompleted);
  EXPECT_EQ(game->mateSaveData[2].levelsData[0].stars, 2) << "one retry";
}

// A final move on the stored squares that does not mate fails after the defender's reply: both
// go, and the position before the final move returns.
TEST_F(RetryFromHere, AfterAFinalMoveThatDoesNotMateTakesBackItAndTheReply) {
  StartPuzzle(1, 1);  // 1.h3 h6 2.c8=Q#
  Play("h2h3");
  Frames(1);
  Human().Play(Named("c7c8n"));
  game->SelectPromotion(3);
  ASSERT_TRUE(game->waitForOpponent);
  game->OnRetryFromHerePressed();
  EXPECT_EQ(game->retryCount, 0) << "nothing is retried while the defender's reply is awaited";
  Frames(2);
  ASSERT_EQ(gameScreen.LastPopUp(), "MateAfterGameOver");
  ASSERT_EQ(game->gameMoves.size(), 4u);

  game->OnRetryFromHerePressed();
  EXPECT_EQ(Fen(), FenUtility::CurrentFen(Reached(game->customPosition, {Move(15, 23, 0), Move(55, 47, 0)})));
  Human().Play(Named("c7c8q"));
  game->SelectPromotion(0);
  EXPECT_TRUE(gameScreen.levelCompleted);
}

// The hints of the kept moves stay taken and paid for; one taken for the wrong move is shown again
// without a second charge; and a hint costs its star as before.
TEST_F(RetryFromHere, KeepsTheHintsTakenAndShowsTheOneForTheRetriedMoveAgain) {
  wallet.hints = 5;
  StartLadder();
  game->OnHintPressed();
  Play("b1b6");
  Frames(1);
  game->OnHintPressed();
  Play("h1g2");
  Frames(1);
  ASSERT_EQ(game->hintString, "110");

  game->OnRetryFromHerePressed();
  EXPECT_EQ(game->hintString, "110");
  EXPECT_EQ(game->hintUsedCount, 2);
  EXPECT_EQ(game->hintCounter, 2);
  Frames(1);
  ASSERT_TRUE(arrow.shown);
  EXPECT_EQ(arrow.shown->second, (WorldPoint{0.5f, 6.5f, 0.0f}));  // a7
  game->OnHintPressed();
  EXPECT_EQ(wallet.hints, 3) << "the hint for this move was paid for once";

  Play("a5a7");
  Frames(1);
  Play("b6b8");
  ASSERT_TRUE(gameScreen.levelCompleted);
  EXPECT_EQ(game->mateSaveData[2].levelsData[0].stars, 0) << "two for one retry, less two hints";
}

// A plain retry forgets that a hint was taken (the attempt starts afresh); one from the mistake
// keeps the attempt, and so its hint.
TEST_F(RetryFromHere, AHintForAKeptMoveStillCostsItsStar) {
  StartLadder();
  game->OnHintPressed();
  FailOnTheSecondMove();
  game->OnRetryFromHerePressed();
  EXPECT_TRUE(game->hintUsed);
  Play("a5a7");
  Frames(1);
  Play("b6b8");
  ASSERT_TRUE(gameScreen.levelCompleted);
  EXPECT_EQ(game->mateSaveData[2].levelsData[0].stars, 1) << "two for one retry, less one hint";
}

// Only a failed puzzle has a mistake to go back to.
TEST_F(RetryFromHere, DoesNothingBeforeAFailureOrOutsidePuzzles) {
  StartLadder();
  Play("b1b6");
  Frames(1);
  const std::string fen = Fen();
  game->OnRetryFromHerePressed();
  EXPECT_EQ(Fen(), fen);
  EXPECT_EQ(game->retryCount, 0);

  daily.challenges = {{2, std::string("1,") + ladderFen + ",1,41,0,32,48,0,41,57,0,46,53,0,53,60,0"}};
  game->startDailyChallenge(0);
  Play("h1g2");
  Frames(1);
  ASSERT_TRUE(gameScreen.levelFailed);
  game->OnRetryFromHerePressed();
  EXPECT_EQ(game->gameMoves.size(), 1u);
  EXPECT_EQ(game->retryCount, 0);
}

}  // namespace
}  // namespace Chess::Game

// Moves that are not legal in the position are never played, and the game still goes on to a
// verdict: a person may choose again, and a stored reply that is not legal is searched for.
#include "puzzle/game/game_story.h"

namespace Chess::Game {
namespace {

class MoveLegality : public GameStory {};

TEST_F(MoveLegality, AStoredReplyThatIsNotLegalIsSearchedForInstead) {
  // 1.Rb7+ leaves Black's king on e7 only Kd8, Ke8 or Kf8, each mated by 2.Ra8; the stored reply
  // Ke7-e5 is no king move.
  LevelData catalogue;
  catalogue.mates = {Mate{}, Mate{{"201,8/4k3/R7/8/8/8/8/1R5K w - - 0 1,1,49,0,40,56,0,52,36,0"}}};
  Build(catalogue);
  StartPuzzle(1, 0);
  Play("b1b7");
  Frames(1);
  ASSERT_EQ(game->gameMoves.size(), 2u) << "the defender answered";
  EXPECT_EQ(game->gameMoves.back().StartSquare(), 52);
  EXPECT_NE(game->gameMoves.back().TargetSquare(), 36);
  Play("a6a8");
  EXPECT_TRUE(gameScreen.levelCompleted);
}

TEST_F(MoveLegality, AMoveReportedForTheComputerThatIsNotLegalIsNeverPlayed) {
  StartPuzzle(0, 0);
  Play("a1a2");  // no mate: the defender replies, then the attempt fails
  ASSERT_TRUE(game->waitForOpponent);
  game->OnMoveChosen(Move(62, 46, 0));  // g8-g6, reported as if by the computer
  EXPECT_EQ(game->gameMoves.size(), 1u);
  Frames(2);
  ASSERT_EQ(game->gameMoves.size(), 2u) << "the computer's own reply";
  EXPECT_NE(game->gameMoves.back(), Move(62, 46, 0));
  EXPECT_EQ(gameScreen.LastPopUp(), "MateAfterGameOver");
  EXPECT_FALSE(game->isPlaying);
}

TEST_F(MoveLegality, APersonsMoveThatIsNotLegalIsIgnored) {
  StartPuzzle(0, 0);
  Fakes::HumanPlayer& person = Human();
  person.Play(Move(0, 63, 0));  // a1-h8 is no rook move
  EXPECT_TRUE(game->gameMoves.empty());
  EXPECT_FALSE(gameScreen.levelFailed);
  EXPECT_EQ(game->playerToMove, &person);
  Play("a1a8");
  EXPECT_TRUE(gameScreen.levelCompleted);
}

}  // namespace
}  // namespace Chess::Game

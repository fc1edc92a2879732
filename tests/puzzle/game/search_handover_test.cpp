#include "puzzle/game/game_story.h"

namespace Chess::Game {
namespace {

// A restart reloads both boards, so it must first end the computer's search on the search board;
// the ended search's move never reaches the new game. Run under TSan, a search still reading the
// search board while it is reloaded would show as a race.
class SearchHandover : public GameStory {
 protected:
  SearchHandover() {
    searchOnAWorker = true;
    Build();
  }
};

TEST_F(SearchHandover, UndoEndsTheComputersSearchBeforeReloading) {
  game->setGame(Game_ID::Normal_Play);
  game->SetMode(Modes::Player_Vs_Ai);
  game->setColor(0);
  Play("e2e4");
  Frames(3);  // the computer is still thinking
  ASSERT_EQ(game->gameMoves.size(), 1u);

  game->UndoMove();
  EXPECT_EQ(Fen(), FenUtility::startFen);
  EXPECT_EQ(FenUtility::CurrentFen(game->searchBoard), FenUtility::startFen);
  Frames(3);
  EXPECT_TRUE(game->gameMoves.empty()) << "the ended search handed no move over";
}

TEST_F(SearchHandover, RetryWhileTheDefenderAnswersAFailedMoveStartsCleanly) {
  StartPuzzle(0, 0);
  Play("a1a2");  // does not mate: the defender starts its search
  game->OnRetryPressed();
  Frames(3);
  EXPECT_TRUE(game->gameMoves.empty());
  EXPECT_FALSE(gameScreen.levelFailed) << "the old attempt's failure never reached the new one";
  Play("a1a8");
  EXPECT_TRUE(gameScreen.levelCompleted);
}

}  // namespace
}  // namespace Chess::Game

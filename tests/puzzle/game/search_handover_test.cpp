#include <chrono>
#include <thread>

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

// On a replay the defender's answer comes from the proof of its replies on a thread of its own; a
// restart while it proves ends it first, and its answer never reaches the new attempt.
TEST_F(SearchHandover, AReplaysDefenderAnswersFromItsProofOnAWorker) {
  StartPuzzle(1, 0);
  Play("b1b7");
  Frames(1);
  Play("a6a8");
  ASSERT_TRUE(gameScreen.levelCompleted);

  game->OnReplayPressed();
  Play("b1b7");
  game->OnRetryPressed();
  Frames(3);
  EXPECT_TRUE(game->gameMoves.empty()) << "the ended proof handed no move over";

  Play("b1b7");
  // The proof takes real time, not frames.
  for (int frame = 0; frame < 5000 && game->gameMoves.size() < 2; frame++) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    Frames(1);
  }
  ASSERT_EQ(game->gameMoves.size(), 2u);
  EXPECT_NE(game->gameMoves.back(), Move(52, 60, 0)) << "another defence than the stored Ke8";
  Play("a6a8");
  EXPECT_TRUE(gameScreen.levelCompleted);
  EXPECT_EQ(game->mateSaveData[1].levelsData[0].defencesMet.size(), 2u);
}

}  // namespace
}  // namespace Chess::Game

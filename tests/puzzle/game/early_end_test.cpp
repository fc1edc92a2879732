// A solver move before the last one that ends the game: the defender has no turn left, so the
// verdict comes with the move, a mate as a win and any other end as a failure.
#include "puzzle/game/game_story.h"

namespace Chess::Game {
namespace {

struct EarlyEndCase {
  const char* story;
  const char* record;
  int promotionChoice;  // on the panel: 0 queen, 1 rook, 2 bishop, 3 knight
  bool solved;
};

class EarlyEnd : public GameStory, public testing::WithParamInterface<EarlyEndCase> {};

TEST_P(EarlyEnd, GetsItsVerdictWithTheMove) {
  const EarlyEndCase& story = GetParam();
  LevelData catalogue;
  catalogue.mates = {Mate{}, Mate{{story.record}}};
  Build(catalogue);
  std::vector<int> failedAfterMoves;
  ListenStatic(GameManager::OnGameOverCallBack, [&](int moves, std::string) { failedAfterMoves.push_back(moves); });
  StartPuzzle(1, 0);
  Play("c7c8q");
  game->SelectPromotion(story.promotionChoice);
  if (story.solved) {
    EXPECT_TRUE(gameScreen.levelCompleted);
    EXPECT_FALSE(gameScreen.levelFailed);
    return;
  }
  EXPECT_TRUE(gameScreen.levelFailed);
  EXPECT_FALSE(game->isPlaying);
  EXPECT_EQ(gameScreen.LastPopUp(), "MateAfterGameOver") << "no reply to wait for";
  EXPECT_EQ(gameScreen.LastMessage(), "Checkmate\nFailed");
  EXPECT_EQ(failedAfterMoves, std::vector<int>{1});
}

INSTANTIATE_TEST_SUITE_P(
    MateInTwo, EarlyEnd,
    testing::Values(
        // 1.c8=Q+ Ka7 2.Qb7#; a knight leaves king and knight against king, a draw.
        EarlyEndCase{"knight leaves too little material", "204,k7/2P5/2K5/8/8/8/8/8 w - - 0 1,50,58,3,58,49,0,56,48,0",
                     3, false},
        // A line that under-promotes where a queen mates at once.
        EarlyEndCase{"queen mates before the last move", "205,k7/2P5/1K6/8/8/8/8/8 w - - 0 1,50,58,6,58,49,0,56,57,0",
                     0, true}),
    [](const testing::TestParamInfo<EarlyEndCase>& info) {
      std::string name = info.param.story;
      std::replace(name.begin(), name.end(), ' ', '_');
      return name;
    });

TEST_F(EarlyEnd, AStoredMoveThatDoesNotEndTheGameWaitsForTheReply) {
  LevelData catalogue;
  catalogue.mates = {Mate{}, Mate{{"204,k7/2P5/2K5/8/8/8/8/8 w - - 0 1,50,58,3,58,49,0,56,48,0"}}};
  Build(catalogue);
  StartPuzzle(1, 0);
  Play("c7c8q");
  game->SelectPromotion(0);
  EXPECT_FALSE(gameScreen.levelFailed);
  EXPECT_FALSE(gameScreen.levelCompleted);
  Frames(1);
  EXPECT_EQ(game->gameMoves.back(), Move(56, 48, 0));
  Play("c8b7");
  EXPECT_TRUE(gameScreen.levelCompleted);
}

}  // namespace
}  // namespace Chess::Game

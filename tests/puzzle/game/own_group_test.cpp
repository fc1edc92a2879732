/*
 * Plays a group of the player's own problems placed after the story catalogue, where mates of
 * different lengths share one group. The fixture builds the game with that data once, and the
 * tests then reach the group by its index.
 */
#include "puzzle/game/game_story.h"

namespace Chess::Game {
namespace {

// The story catalogue with the player's own problems after it: a mate in 2, then a mate in 1, in
// one group, as My problems keeps them.
LevelData WithOwnGroup() {
  LevelData data = StoryCatalogue();
  ::Mate own;
  own.playersOwn = true;
  // Behind the position come from, to and flag triples, the solver's moves first and then the
  // defender's replies. Squares count from a1 = 0 along the ranks, so 1,49,0 is b1 to b7.
  own.levels = {"9000000000000,8/4k3/R7/8/8/8/8/1R5K w - - 0 1,1,49,0,40,56,0,52,60,0",
                "9000000000001,6k1/5ppp/8/8/8/8/8/RR5K w - - 0 1,0,56,0"};
  // One entry per level, one less than the solver's moves: 1 is a mate in 2.
  own.mateCounts = {1, 0};
  data.mates.push_back(std::move(own));
  return data;
}

class OwnGroup : public GameStory {
 protected:
  OwnGroup() : GameStory(false) { Build(WithOwnGroup()); }
  static constexpr int own = 2;
};

TEST_F(OwnGroup, EachLevelPlaysAsTheMateItIsAndEveryOneIsOpen) {
  EXPECT_TRUE(game->PlayersOwnGroup(own));
  EXPECT_FALSE(game->PlayersOwnGroup(1));
  EXPECT_EQ(game->OpenLevelCount(own), 2) << "all open, none earned";
  EXPECT_EQ(game->OpenLevelCount(1), 1) << "a catalogue group opens level by level as before";

  StartPuzzle(own, 0);
  EXPECT_EQ(game->SolverMoveCount(), 2) << "the first is a mate in 2, though its group is the third";
  Play("b1b7");
  Frames(1);
  Play("a6a8");
  ASSERT_TRUE(gameScreen.levelCompleted);
  EXPECT_EQ(game->mateSaveData[own].levelsData[0].stars, 3);

  StartPuzzle(own, 1);
  EXPECT_EQ(game->SolverMoveCount(), 1);
  Play("a1a8");
  ASSERT_TRUE(gameScreen.levelCompleted);
  EXPECT_EQ(game->mateSaveData[own].levelsData[1].stars, 3);
}

TEST_F(OwnGroup, AHintShowsTheStoredKey) {
  StartPuzzle(own, 0);
  game->OnHintPressed();
  EXPECT_EQ(game->hintMove, Move(1, 49)) << "Rb7+, the proven line's key";
}

}  // namespace
}  // namespace Chess::Game

// Stored lines played as a person plays them: the input offers a queen for a promotion and the
// panel's choice decides the piece; the defender answers with the stored replies, so the stored
// line is the line on the board.
#include "platform/core/assets_folder.h"
#include "puzzle/catalogue/catalogue_files.h"
#include "puzzle/catalogue/level_record.h"
#include "puzzle/game/game_story.h"

namespace Chess::Game {
namespace {

// The panel's order: queen, rook, bishop, knight.
int PanelIndexOf(Move promotion) {
  switch (promotion.MoveFlag()) {
    case Move::Flag::PromoteToRook: return 1;
    case Move::Flag::PromoteToBishop: return 2;
    case Move::Flag::PromoteToKnight: return 3;
    default: return 0;
  }
}

class StoredLines : public GameStory {
 protected:
  // The move as the person's input sends it, then the piece picked on the promotion panel.
  void PlayAsTheScreenDoes(Move stored) {
    if (!stored.IsPromotion()) {
      Human().Play(stored);
      return;
    }
    Human().Play(Move(stored.StartSquare(), stored.TargetSquare(), Move::Flag::PromoteToQueen));
    ASSERT_TRUE(gameScreen.promotionOpen);
    game->SelectPromotion(PanelIndexOf(stored));
  }

  // Plays the stored line of challenge `index`; says where the board left it, or "" when solved.
  std::string PlayStoredLine(int index) {
    const Challenge_Data& challenge = daily.challenges.at(index);
    const LevelRecord record = ParseLevelRecord(challenge.fen, challenge.mateIn);
    gameScreen.levelCompleted = false;
    game->startDailyChallenge(index);
    for (size_t k = 0; k < record.solverMoves.size(); k++) {
      if (gameScreen.levelFailed) return "failed before solver move " + std::to_string(k + 1);
      if (!dynamic_cast<Fakes::HumanPlayer*>(game->playerToMove))
        return "the person is not to move before solver move " + std::to_string(k + 1);
      PlayAsTheScreenDoes(record.solverMoves[k]);
      if (k == record.defenderReplies.size()) break;
      Frames(1);
      if (game->gameMoves.empty() || game->gameMoves.back() != record.defenderReplies[k])
        return "reply " + std::to_string(k + 1) + " is not the stored one";
    }
    if (!gameScreen.levelCompleted) return "not solved: " + gameScreen.LastMessage();
    return "";
  }
};

// Shipped records: days 268 and 539 under-promote to a bishop, day 128 to a knight; on day 5 the
// defender's stored reply is Qg7, where a search takes the rook (1.Rxg6+ fxg6) and 2.Rf8# of the
// stored line would be called a wrong move.
TEST_F(StoredLines, ShippedRecordsWithUnderPromotionsAndStoredDefencesAreSolvedByTheirLines) {
  daily.challenges = {
      {1, "116357412,6k1/5p2/p3bRpQ/4q3/2r3P1/6NP/P1p2R1K/1r6 w - - 0 1,45,46,0,47,54,0,36,54,0"},
      {1, "708786340,3B1Qn1/5Ppb/5Nkp/8/5K2/8/8/8 w - - 0 1,61,60,0,53,61,4,62,45,0"},
      {1, "967396400,8/2P4R/2Pk4/Q7/8/8/8/K7 w - - 0 1,50,58,6,55,47,0,43,42,0"},
      {2, "410527479,8/3RNP2/3P4/3Bkp2/5N2/3PK3/8/8 w - - 0 1,53,61,6,61,47,0,47,54,0,36,45,0,45,36,0"},
  };
  for (int index = 0; index < static_cast<int>(daily.challenges.size()); index++) {
    SCOPED_TRACE(daily.challenges[index].fen);
    EXPECT_EQ(PlayStoredLine(index), "");
  }
  EXPECT_EQ(daily.completed, (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(StoredLines, APromotionToAnotherPieceThanTheStoredOneIsAWrongMove) {
  daily.challenges = {{1, "967396400,8/2P4R/2Pk4/Q7/8/8/8/K7 w - - 0 1,50,58,6,55,47,0,43,42,0"}};
  game->startDailyChallenge(0);
  Play("c7c8q");
  game->SelectPromotion(0);  // a queen, where the line needs a bishop
  EXPECT_TRUE(gameScreen.levelFailed);
  Frames(1);
  EXPECT_EQ(gameScreen.LastMessage(), "InCorrect\nMove");
  EXPECT_EQ(game->gameMoves, std::vector<Move>{Move(50, 58, Move::Flag::PromoteToQueen)});
}

TEST_F(StoredLines, RetryPlaysTheStoredRepliesAgainInPuzzlesAndChallenges) {
  // The search would answer 1.Rxg6+ with fxg6; the stored reply is Qg7.
  const std::string record = "116357412,6k1/5p2/p3bRpQ/4q3/2r3P1/6NP/P1p2R1K/1r6 w - - 0 1,45,46,0,47,54,0,36,54,0";
  LevelData catalogue;
  catalogue.mates = {Mate{}, Mate{{record}}};
  Build(catalogue);
  daily.challenges = {{1, record}};
  for (const Game_ID kind : {Game_ID::Checkmate_Puzzle, Game_ID::Daily_Challenge}) {
    if (kind == Game_ID::Checkmate_Puzzle) StartPuzzle(1, 0);
    else game->startDailyChallenge(0);
    for (int attempt = 0; attempt < 2; attempt++) {
      SCOPED_TRACE(testing::Message() << "game kind " << static_cast<int>(kind) << ", attempt " << attempt);
      if (attempt == 1) game->OnRetryPressed();
      Play("f6g6");
      Frames(1);
      EXPECT_EQ(game->gameMoves.back(), Move(36, 54, 0));
    }
  }
}

// Every shipped challenge, through the same path: this is what a player meets on each day.
TEST_F(StoredLines, EveryShippedChallengeIsSolvedByItsStoredLine) {
  daily.challenges = LoadChallengeLevels(Platform::AssetsFolder()).levels;
  ASSERT_FALSE(daily.challenges.empty());
  int unsolved = 0;
  for (int index = 0; index < static_cast<int>(daily.challenges.size()); index++) {
    const std::string problem = PlayStoredLine(index);
    if (problem.empty()) continue;
    if (++unsolved <= 10) ADD_FAILURE() << "day " << index << ": " << problem << "\n" << daily.challenges[index].fen;
  }
  EXPECT_EQ(unsolved, 0);
}

}  // namespace
}  // namespace Chess::Game

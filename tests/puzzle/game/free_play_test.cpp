#include "puzzle/game/game_story.h"

namespace Chess::Game {
namespace {

class FreePlay : public GameStory {
 protected:
  void StartFreeGame(Modes mode, const std::string& fen = std::string(FenUtility::startFen)) {
    game->setGame(Game_ID::Normal_Play);
    game->SetMode(mode);
    // The mode screen starts a game between two people at once; against the computer the colour
    // choice starts it.
    if (mode == Modes::Player_Vs_Player)
      game->NewGame(GameManager::PlayerType::Human, GameManager::PlayerType::Human);
    else
      game->setColor(0);
    if (fen == FenUtility::startFen) return;
    game->loadCustomPosition = true;
    game->customPosition = fen;
    game->StartGame();
  }
};

struct ResultCase {
  const char* fen;
  Modes mode;
  const char* message;  // "" when play goes on
};

class FreePlayResult : public FreePlay, public testing::WithParamInterface<ResultCase> {};

TEST_P(FreePlayResult, IsAnnouncedWhenThePositionEndsTheGame) {
  StartFreeGame(GetParam().mode, GetParam().fen);
  Frames(2);
  EXPECT_EQ(gameScreen.LastMessage(), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Positions, FreePlayResult,
    testing::Values(ResultCase{"4k3/8/8/8/8/8/3N4/4K3 w - - 0 1", Modes::Player_Vs_Player, "Draw\nInsufficient material"},
                    ResultCase{"4k3/8/8/8/8/8/8/4K3 w - - 0 1", Modes::Player_Vs_Player, ""},
                    ResultCase{"4k3/8/8/8/8/8/2NN4/4K3 w - - 0 1", Modes::Player_Vs_Player, ""},
                    // One knight or one bishop beside other minor pieces can still mate: a shipped
                    // mate in 1 (Nxg6#) and bishop and knight against the bare king.
                    ResultCase{"6bk/4N3/6bK/8/8/8/8/8 w - - 0 1", Modes::Player_Vs_Player, ""},
                    ResultCase{"4k3/8/8/8/8/8/2NB4/4K3 w - - 0 1", Modes::Player_Vs_Player, ""},
                    ResultCase{"4k3/8/8/8/8/8/2BB4/4K1N1 w - - 0 1", Modes::Player_Vs_Player, ""},
                    ResultCase{"4k3/8/8/8/8/8/3b4/4K3 w - - 0 1", Modes::Player_Vs_Player, "Draw\nInsufficient material"},
                    ResultCase{"7k/5Q2/6K1/8/8/8/8/8 b - - 0 1", Modes::Player_Vs_Player, "Draw\nStalemate"},
                    ResultCase{"6rk/5Npp/8/8/8/8/8/4K3 b - - 0 1", Modes::Player_Vs_Player, "White Player\nWin"},
                    // The computer (Black) mates at once.
                    ResultCase{"6k1/8/8/8/8/8/r4PPP/6K1 b - - 0 1", Modes::Player_Vs_Ai, "CheckMate\nLoss"}));

TEST_F(FreePlay, TheComputersMateIsShownInTheNegativeColour) {
  StartFreeGame(Modes::Player_Vs_Ai, "6k1/8/8/8/8/8/r4PPP/6K1 b - - 0 1");
  Frames(2);
  ASSERT_FALSE(gameScreen.messages.empty());
  EXPECT_EQ(gameScreen.messages.back().first, gameScreen.negativeColor());
}

TEST_F(FreePlay, HintsAreFreeAndNoneIsSearchedOnceTheGameIsOver) {
  StartFreeGame(Modes::Player_Vs_Player);
  game->OnHintPressed();
  game->OnHintPressed();
  EXPECT_EQ(Human().hintRequests, 2);
  EXPECT_EQ(wallet.hints, 10);
  for (const char* move : {"f2f3", "e7e5", "g2g4", "d8h4"}) Play(move);  // Black mates
  Fakes::HumanPlayer& mover = Human();
  const int before = mover.hintRequests;
  game->OnHintPressed();
  EXPECT_EQ(mover.hintRequests, before);
}

TEST_F(FreePlay, TheThirdOccurrenceOfAPositionIsADraw) {
  StartFreeGame(Modes::Player_Vs_Player);
  for (const char* move : {"g1f3", "g8f6", "f3g1", "f6g8", "g1f3", "g8f6", "f3g1", "f6g8"}) Play(move);
  EXPECT_EQ(gameScreen.LastMessage(), "");
  Play("g1f3");  // the position after 1. Nf3 for the third time
  EXPECT_EQ(gameScreen.LastMessage(), "Draw\n3-fold Repetion");
}

TEST_F(FreePlay, UndoBetweenTwoPeopleTakesBackOneMove) {
  StartFreeGame(Modes::Player_Vs_Player);
  Play("e2e4");
  game->UndoMove();
  EXPECT_EQ(Fen(), FenUtility::startFen);
  EXPECT_EQ(game->undostack, std::vector<std::string>{std::string(FenUtility::startFen)});
}

TEST_F(FreePlay, UndoAgainstTheComputerTakesBackItsReplyToo) {
  StartFreeGame(Modes::Player_Vs_Ai);
  Play("e2e4");
  Frames(1);
  ASSERT_EQ(game->gameMoves.size(), 2u);
  game->UndoMove();
  EXPECT_EQ(Fen(), FenUtility::startFen);
  EXPECT_EQ(game->undostack.size(), 1u);
}

TEST_F(FreePlay, TheUndoHistoryKeepsTheLastTenPositions) {
  StartFreeGame(Modes::Player_Vs_Player);
  for (const char* move : {"g1f3", "g8f6", "f3g1", "f6g8", "b1c3", "b8c6", "c3b1", "c6b8", "e2e3", "e7e6", "d2d3", "d7d6"})
    Play(move);
  EXPECT_EQ(game->undostack.size(), 10u);
  for (int i = 0; i < 20; i++) game->UndoMove();
  // The oldest position kept is the one after 2. Ng1.
  EXPECT_EQ(Fen().substr(0, 52), "rnbqkb1r/pppppppp/5n2/8/8/8/PPPPPPPP/RNBQKBNR b KQkq")
      << "no further back than the oldest position kept";
}

TEST_F(FreePlay, ExportCopiesThePgnAndOpensTheAnalysisPage) {
  StartFreeGame(Modes::Player_Vs_Player);
  Play("e2e4");
  keys.exportPressed = true;
  Frames(1);
  EXPECT_EQ(clipboard.GetText(), "1. e4 ");
  ASSERT_EQ(urls.opened.size(), 1u);
  EXPECT_EQ(urls.opened[0], "https://lichess.org/paste?pgn=1.%20e4%20");
}

}  // namespace
}  // namespace Chess::Game

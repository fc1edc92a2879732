#include "puzzle/game/game_story.h"

namespace Chess::Game {
namespace {

class FreePlay : public GameStory {};

struct ResultCase {
  const char* fen;
  Modes mode;
  const char* message;  // "" when play goes on
};

class MaterialDraw : public FreePlay, public testing::WithParamInterface<ResultCase> {};

// A single minor piece on the whole board, of either colour, ends play; bare kings and two knights
// do not.
TEST_P(MaterialDraw, IsAnnouncedOnlyForALoneMinorPiece) {
  StartFreeGame(GetParam().mode, GetParam().fen);
  Frames(2);
  EXPECT_EQ(gameScreen.LastMessage(), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Positions, MaterialDraw,
    testing::Values(ResultCase{"4k3/8/8/8/8/8/3N4/4K3 w - - 0 1", Modes::Player_Vs_Player, "Draw\nInsufficient material"},
                    ResultCase{"4k3/8/8/8/8/8/8/4K3 w - - 0 1", Modes::Player_Vs_Player, ""},
                    ResultCase{"4k3/8/8/8/8/8/2NN4/4K3 w - - 0 1", Modes::Player_Vs_Player, ""},
                    // One knight or one bishop beside other minor pieces can still mate: a shipped
                    // mate in 1 (Nxg6#) and bishop and knight against the bare king.
                    ResultCase{"6bk/4N3/6bK/8/8/8/8/8 w - - 0 1", Modes::Player_Vs_Player, ""},
                    ResultCase{"4k3/8/8/8/8/8/2NB4/4K3 w - - 0 1", Modes::Player_Vs_Player, ""},
                    ResultCase{"4k3/8/8/8/8/8/2BB4/4K1N1 w - - 0 1", Modes::Player_Vs_Player, ""},
                    ResultCase{"4k3/8/8/8/8/8/3b4/4K3 w - - 0 1", Modes::Player_Vs_Player, "Draw\nInsufficient material"}));

TEST_F(FreePlay, HintsAreFreeAndNoneIsSearchedOnceTheGameIsOver) {
  StartFreeGame(Modes::Player_Vs_Player);
  game->OnHintPressed();
  game->OnHintPressed();
  EXPECT_EQ(Human().hintRequests, 2);
  EXPECT_EQ(wallet.hints, 10);
  for (const char* move : {"f2f3", "e7e5", "g2g4", "d8h4"}) Play(move);  // Black mates
  // Human() looks up the player to move afresh, so the reference is taken after the mate and the
  // count is compared on that same player.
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

// After a game as Black, two people still share the board from White's side, and a black
// pawn's promotion offers the black pieces.
TEST_F(FreePlay, TwoPeopleSeeTheBoardFromWhiteAndPromoteWithTheirOwnColour) {
  game->setGame(Game_ID::Normal_Play);
  game->SetMode(Modes::Player_Vs_Ai);
  game->setColor(1);
  ASSERT_EQ(boardView.whiteAtBottom, false);
  StartFreeGame(Modes::Player_Vs_Player, "4k3/8/8/8/8/8/p7/4K3 b - - 0 1");
  EXPECT_EQ(boardView.whiteAtBottom, true);
  // The promotion letter only lets Named tell apart the four legal moves from a2 to a1; the panel
  // still opens for the real choice.
  Play("a2a1q");
  EXPECT_TRUE(gameScreen.promotionOpen);
  EXPECT_FALSE(gameScreen.promotionShowsWhite);
}

TEST_F(FreePlay, UndoBetweenTwoPeopleTakesBackOneMove) {
  StartFreeGame(Modes::Player_Vs_Player);
  Play("e2e4");
  game->UndoMove();
  EXPECT_EQ(Fen(), FenUtility::startFen);
  // The stack ends with the position on the board, so a full undo leaves one entry, not none.
  EXPECT_EQ(game->undostack, std::vector<std::string>{std::string(FenUtility::startFen)});
}

TEST_F(FreePlay, UndoAgainstTheComputerTakesBackItsReplyToo) {
  StartFreeGame(Modes::Player_Vs_Ai);
  Play("e2e4");
  // The computer replies during this frame; without its move on the list, the undo below would
  // have only one ply to take back.
  Frames(1);
  ASSERT_EQ(game->gameMoves.size(), 2u);
  game->UndoMove();
  EXPECT_EQ(Fen(), FenUtility::startFen);
  EXPECT_EQ(game->undostack.size(), 1u);
}

TEST_F(FreePlay, TheUndoHistoryKeepsTheLastTenPositions) {
  StartFreeGame(Modes::Player_Vs_Player);
  // Twelve plies make thirteen positions with the start, so the three oldest are dropped: the
  // start, 1. Nf3 and 1... Nf6.
  for (const char* move : {"g1f3", "g8f6", "f3g1", "f6g8", "b1c3", "b8c6", "c3b1", "c6b8", "e2e3", "e7e6", "d2d3", "d7d6"})
    Play(move);
  EXPECT_EQ(game->undostack.size(), 10u);
  // Twenty undos are more than the ten entries allow; the surplus calls must leave the last
  // position standing.
  for (int i = 0; i < 20; i++) game->UndoMove();
  // The oldest position kept is the one after 2. Ng1.
  EXPECT_EQ(Fen().substr(0, 52), "rnbqkb1r/pppppppp/5n2/8/8/8/PPPPPPPP/RNBQKBNR b KQkq")
      << "no further back than the oldest position kept";
}

// A restart ends every search before it reloads the search board: a search still running there
// would read a position changing under it.
TEST_F(FreePlay, ARestartEndsThePlayersSearchesBeforeReloadingTheirBoard) {
  StartFreeGame(Modes::Player_Vs_Player);
  Play("e2e4");
  humans.log.clear();
  ListenStatic(game->onPositionLoaded, [this] { humans.log.push_back("position loaded"); });
  game->StartGame();
  ASSERT_FALSE(humans.log.empty());
  EXPECT_EQ(humans.log.front(), "search ended") << "a search was ended only after its board was reloaded";
}

// A free game from a puzzle's position is the computer's own: the stored defence of the puzzle
// played before (1.Kg2 c6, which walks into 2.Ra8#) must not answer for it.
TEST_F(FreePlay, TheComputerSearchesAfterAPuzzleInsteadOfReplayingItsDefence) {
  StartPuzzle(1, 2);
  StartFreeGame(Modes::Player_Vs_Ai, "6k1/2p2ppp/8/8/8/8/8/RR5K w - - 0 1");
  Play("h1g2");
  Frames(2);
  ASSERT_EQ(game->gameMoves.size(), 2u);
  EXPECT_FALSE(Move::SameMove(game->gameMoves[1], Move(50, 42))) << "the puzzle's stored reply c6 was replayed";
  EXPECT_EQ(game->mateMoveCount, 0);
  EXPECT_TRUE(game->aiMateMoveList.empty());
}

TEST_F(FreePlay, ExportCopiesThePgnAndOpensTheAnalysisPage) {
  StartFreeGame(Modes::Player_Vs_Player);
  Play("e2e4");
  // The key is read during Update, so the export happens in the next frame.
  keys.exportPressed = true;
  Frames(1);
  EXPECT_EQ(clipboard.GetText(), "1. e4 ");
  ASSERT_EQ(urls.opened.size(), 1u);
  // The link carries the clipboard text with each space as %20, the trailing one included.
  EXPECT_EQ(urls.opened[0], "https://lichess.org/paste?pgn=1.%20e4%20");
}

}  // namespace
}  // namespace Chess::Game

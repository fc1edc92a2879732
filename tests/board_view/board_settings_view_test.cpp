// The board as the player's settings show it: the scheme's colours, the piece set, the labels, the
// slide's speed, and the board turned by hand on top of the side the game shows.
#include <gtest/gtest.h>

#include "board_view_fixture.h"

namespace Chess::Game {
namespace {

class BoardSettingsView : public BoardViewTest {
 protected:
  BoardSettingsView() {
    board.LoadStartPosition();
    boardUI.UpdatePosition(board);
  }
  void Apply(const BoardSettings& settings) { boardUI.ApplySettings(settings, PieceThemeOf(settings.pieces)); }
  Board board;
};

TEST_F(BoardSettingsView, TheBoardTurnedByHandShowsTheOtherSideOfTheGamesView) {
  struct Case {
    bool gameWhitePOV;
    bool flipped;
    bool whiteAtBottom;
  };
  for (const Case c : {Case{true, false, true}, Case{true, true, false}, Case{false, false, false}, Case{false, true, true}}) {
    BoardSettings settings;
    settings.flipped = c.flipped;
    Apply(settings);
    boardUI.SetPerspective(c.gameWhitePOV);
    EXPECT_EQ(boardUI.whiteIsBottom(), c.whiteAtBottom) << c.gameWhitePOV << c.flipped;
    const WorldPoint a1 = boardUI.SquareRenderer(At("a1")).Object().Position();
    EXPECT_EQ(a1.y < boardUI.SquareRenderer(At("a8")).Object().Position().y, c.whiteAtBottom);
    // The file letters go with the bottom rank.
    EXPECT_EQ(boardUI.TileAt(At(c.whiteAtBottom ? "a1" : "a8")).placeText->text, "a");
  }
}

TEST_F(BoardSettingsView, TheSchemeAndThePieceSetAreShownAndTheLastMoveKept) {
  const Move move = MoveOf("e2", "e4");
  board.MakeMove(move);
  boardUI.OnMoveMade(board, move, false);
  BoardSettings settings;
  settings.colours = BoardColours::ColourSafe;
  settings.pieces = PieceSet::Flat;
  Apply(settings);
  const BoardScheme safe = ShippedBoardLook().schemes[static_cast<int>(BoardColours::ColourSafe)];
  EXPECT_EQ(ColourOf("a1"), safe.squares.darkSquares.normal);
  EXPECT_EQ(ColourOf("e4"), safe.squares.ColourOf(At("e4"), SquareTone::MoveTo));
  EXPECT_EQ(boardUI.PieceRenderer(At("e4")).sprite->file, PieceThemeOf(PieceSet::Flat).whitePieces.pawn.file);
  EXPECT_FALSE(boardUI.PieceRenderer(At("e2")).sprite);
  // The labels take the scheme's colours: a light square's, the dark squares' colour.
  EXPECT_EQ(boardUI.TileAt(At("b1")).placeText->style.colour, safe.squares.darkSquares.normal);
}

TEST_F(BoardSettingsView, LabelsStandInTheCornersBesideTheBoardOrNowhere) {
  Tile& a1 = boardUI.TileAt(At("a1"));
  BoardSettings settings;
  settings.coordinates = Coordinates::Outside;
  Apply(settings);
  // The file letter under the square, the rank digit left of it, both within the band.
  const float away = 0.5f + BoardGeometry::outsideLabelBand * 0.5f;
  EXPECT_FLOAT_EQ(a1.placeText->Object().LocalPosition().y, -away);
  EXPECT_FLOAT_EQ(a1.cornerText->Object().LocalPosition().x, -away);
  EXPECT_EQ(a1.placeText->box.y, BoardGeometry::outsideLabelBand);
  EXPECT_EQ(a1.placeText->style.colour, ShippedBoardLook().outsideLabelColour);
  EXPECT_TRUE(a1.placeText->Object().ActiveSelf());

  settings.coordinates = Coordinates::Off;
  Apply(settings);
  EXPECT_FALSE(a1.placeText->Object().ActiveSelf());
  EXPECT_FALSE(a1.cornerText->Object().ActiveSelf());

  settings.coordinates = Coordinates::Inside;
  Apply(settings);
  EXPECT_TRUE(a1.placeText->Object().ActiveSelf());
  EXPECT_EQ(a1.placeText->Object().LocalPosition(), (WorldPoint{}));
  EXPECT_EQ(a1.placeText->alignment, Runtime::Alignment::BottomRight);
  EXPECT_EQ(a1.cornerText->alignment, Runtime::Alignment::TopLeft);
}

TEST_F(BoardSettingsView, TheSlideTakesAsLongAsTheAnimationSpeedSays) {
  // Frames of 1/60 s the slide runs: 0.15 s (normal), half that (fast) or none (off).
  const std::pair<AnimationSpeed, int> speeds[] = {{AnimationSpeed::Off, 0}, {AnimationSpeed::Fast, 5},
                                                   {AnimationSpeed::Normal, 10}};
  for (const auto& [speed, frames] : speeds) {
    BoardSettings settings;
    settings.animation = speed;
    Apply(settings);
    board.LoadStartPosition();
    boardUI.UpdatePosition(board);
    const Move move = MoveOf("e2", "e4");
    board.MakeMove(move);
    boardUI.OnMoveMade(board, move, true);
    int ran = 0;
    while (boardUI.SlideRunning() && ran < 30) {
      RunFrames(1);
      ++ran;
    }
    EXPECT_EQ(ran, frames) << static_cast<int>(speed);
    EXPECT_TRUE(boardUI.PieceRenderer(At("e4")).sprite);
  }
}

}  // namespace
}  // namespace Chess::Game

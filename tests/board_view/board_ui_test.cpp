/*
 * Checks the board view against a real scene with a fake game link: where squares and pieces
 * stand, which labels, highlights, marks and glows show, and how the pointer and dragging are
 * read. Tests load a position or play a move, then compare a tile's colour with the theme's colour
 * for the expected tone. Time passes only through RunFrames, at a sixtieth of a second per frame,
 * so a slide can be inspected midway. Moves go to the Board first and to the view second, because
 * the view is handed the position after the move.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "board_view_fixture.h"
#include "support/log_capture.h"

namespace Chess::Game {
namespace {

using Runtime::Alignment;

// Walks all 64 coordinates, so the square's name, its parent, its "Piece" child and its position
// must agree for the same Coord. A grid filled with file and rank swapped would fail on the names.
TEST_F(BoardViewTest, BuildsNamedSquaresEachWithAPieceChild) {
  for (int rank = 0; rank < 8; ++rank) {
    for (int file = 0; file < 8; ++file) {
      const Coord coord(file, rank);
      Runtime::SceneObject& square = boardUI.SquareRenderer(coord).Object();
      EXPECT_EQ(square.Name(), BoardRepresentation::SquareNameFromCoordinate(coord));
      EXPECT_EQ(square.Parent(), &boardUI.Object());
      EXPECT_EQ(&boardUI.PieceRenderer(coord).Object(), square.FindChild("Piece"));
      EXPECT_EQ(square.Position(), boardUI.PositionFromCoord(coord, 0.0f));
    }
  }
  // The origin used by GetPosFromCoord is not the square's centre: x is four squares of 0.65 left
  // of zero, -2.6, and y lies half a square, 0.325, below -1.7.
  EXPECT_NEAR(boardUI.squareScale(), 0.65f, 1e-5f);
  const WorldPoint a1 = boardUI.GetPosFromCoord(At("a1"));
  EXPECT_NEAR(a1.x, -2.6f, 1e-5f);
  EXPECT_NEAR(a1.y, -1.7f - 0.325f, 1e-5f);
}

// The labels a player reads: file letters left to right along the bottom edge of the board as it is
// seen, rank digits top to bottom along its left edge, each in the corner that faces that edge.
TEST_F(BoardViewTest, LabelsNameTheSquaresAlongTheBottomAndLeftEdgesOfTheView) {
  struct View {
    bool whitePOV;
    const char* bottom;
    const char* left;
  };
  // Rank digits read downwards, so White's view gives 8 first and Black's gives 1 first.
  for (const View view : {View{true, "abcdefgh", "87654321"}, View{false, "hgfedcba", "12345678"}}) {
    boardUI.SetPerspective(view.whitePOV);
    const WorldPoint bottomLeft = boardUI.PositionFromCoord(At(view.whitePOV ? "a1" : "h8"), 0.0f);
    // Keying by screen position sorts the labels as a reader meets them, whatever order the loops
    // visit the squares in. The left map sorts descending because y grows upwards. A missing label
    // shortens the string compared below.
    std::map<float, char> bottom;
    std::map<float, char, std::greater<>> left;
    for (int rank = 0; rank < 8; ++rank) {
      for (int file = 0; file < 8; ++file) {
        const Tile& tile = boardUI.TileAt(Coord(file, rank));
        const WorldPoint at = tile.Object().Position();
        EXPECT_EQ(tile.placeText->alignment, Alignment::BottomRight);
        EXPECT_EQ(tile.cornerText->alignment, Alignment::TopLeft);
        if (!tile.placeText->text.empty()) {
          EXPECT_FLOAT_EQ(at.y, bottomLeft.y) << "a file letter off the bottom edge on " << tile.Object().Name();
          // The letter follows the board's file, not the screen column: on a flipped board the
          // h-file stands leftmost and must still say h.
          EXPECT_EQ(tile.placeText->text[0], 'a' + file) << tile.Object().Name();
          bottom[at.x] = tile.placeText->text[0];
        }
        if (!tile.cornerText->text.empty()) {
          EXPECT_FLOAT_EQ(at.x, bottomLeft.x) << "a rank digit off the left edge on " << tile.Object().Name();
          EXPECT_EQ(tile.cornerText->text[0], '1' + rank) << tile.Object().Name();
          left[at.y] = tile.cornerText->text[0];
        }
      }
    }
    std::string bottomText;
    for (const auto& [x, letter] : bottom) bottomText += letter;
    std::string leftText;
    for (const auto& [y, digit] : left) leftText += digit;
    EXPECT_EQ(bottomText, view.bottom) << "white at bottom " << view.whitePOV;
    EXPECT_EQ(leftText, view.left) << "white at bottom " << view.whitePOV;
  }
  // Each label is in the other kind of square's colour (a1 is dark).
  const BoardLook look = ShippedBoardLook();
  // The loop leaves the board turned to Black, where a1 and b1 are on the top edge and carry no
  // letter; their text style must hold the contrasting colour all the same.
  EXPECT_EQ(boardUI.TileAt(At("a1")).placeText->style.colour, look.squares.lightSquares.normal);
  EXPECT_EQ(boardUI.TileAt(At("b1")).placeText->style.colour, look.squares.darkSquares.normal);
  EXPECT_EQ(boardUI.TileAt(At("h8")).cornerText->style.colour, look.squares.lightSquares.normal);
}

TEST_F(BoardViewTest, DebugIndicesShowWhenTheControllerAsks) {
  const Tile& h2 = boardUI.TileAt(At("h2"));
  // The index counts along the ranks from a1: h2 is rank 1, file 7, so 1 * 8 + 7 = 15. The text is
  // filled in even while its object is inactive.
  EXPECT_EQ(h2.DebugIndexText->text, "15");
  EXPECT_FALSE(h2.DebugIndexText->Object().ActiveSelf());
  FakeGameLink debugging;
  debugging.debugIndex = true;
  boardUI.Connect(debugging);
  EXPECT_TRUE(h2.DebugIndexText->Object().ActiveSelf());
  // The local link dies at the end of this test, before the fixture's board does, so the board has
  // to be tied to the longer-lived link again.
  boardUI.Connect(link);
}

// After a flip a Coord still finds the same named square; only the world positions change. Code
// that looks squares up by Coord therefore needs no knowledge of the perspective, while pointer
// hits must be turned back into the right Coord.
TEST_F(BoardViewTest, FlipMovesObjectsNotGridEntries) {
  Board board;
  board.LoadStartPosition();
  boardUI.UpdatePosition(board);
  const WorldPoint bottomLeft = boardUI.SquareRenderer(At("a1")).Object().Position();
  boardUI.SetPerspective(false);
  EXPECT_EQ(boardUI.SquareRenderer(At("a1")).Object().Name(), "a1");
  // h8 now stands exactly where a1 stood, and its piece moves along with it at the piece depth.
  EXPECT_EQ(boardUI.SquareRenderer(At("h8")).Object().Position(), bottomLeft);
  EXPECT_EQ(boardUI.PositionFromCoord(At("h8"), 0.0f), bottomLeft);
  const WorldPoint piece = boardUI.PieceRenderer(At("h8")).Object().Position();
  EXPECT_EQ(piece.x, bottomLeft.x);
  EXPECT_FLOAT_EQ(piece.z, BoardUI::pieceDepth);
  Coord hit;
  ASSERT_TRUE(boardUI.TryGetSquareUnderMouse(bottomLeft, hit));
  EXPECT_EQ(hit, At("h8"));
}

TEST_F(BoardViewTest, PositionShowsEveryPieceImage) {
  Board board;
  board.LoadPosition("4k3/8/8/8/8/8/4P3/4K2n w - - 0 1");
  boardUI.UpdatePosition(board);
  // Empty squares have a null sprite, so the helper answers "none" instead of dereferencing it.
  // Only the file name is compared, which keeps the test independent of the theme's folder.
  auto fileOf = [&](const char* square) {
    const auto& sprite = boardUI.PieceRenderer(At(square)).sprite;
    return sprite ? std::filesystem::path(sprite->file).filename().string() : std::string("none");
  };
  EXPECT_EQ(fileOf("e1"), "white_king.svg");
  EXPECT_EQ(fileOf("e2"), "white_pawn.svg");
  EXPECT_EQ(fileOf("h1"), "black_knight.svg");
  EXPECT_EQ(fileOf("e8"), "black_king.svg");
  EXPECT_EQ(fileOf("e4"), "none");
  // The names above would match even for a path that leads nowhere, so one image is also looked up
  // on disk.
  EXPECT_TRUE(std::filesystem::exists(boardUI.PieceRenderer(At("e1")).sprite->file));
}

// Code 0 is an empty square, an ordinary case that must stay silent, so the log is checked before
// the bad code is tried. Code 12 also gives no image but leaves its number in the log.
TEST(PieceTheme, CodesWithoutAPieceTypeGiveNoImageAndAreLogged) {
  const PieceTheme theme = PieceThemeFromFolder();
  LogCapture log;
  EXPECT_FALSE(theme.GetPieceSprite(0));
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_FALSE(theme.GetPieceSprite(12));
  EXPECT_EQ(log.Lines(), std::vector<std::string>{"12"});
  EXPECT_EQ(theme.GetPieceSprite(Piece::Black | Piece::Queen)->file, theme.blackPieces.queen.file);
  EXPECT_EQ(theme.GetPieceSprite(Piece::White | Piece::Rook)->file, theme.whitePieces.rook.file);
}

// Starts each test from the initial position, already shown on the board. Play makes the move on
// the Board before telling the view, and successive calls continue the same game, so the sides
// must alternate.
class MoveDisplay : public BoardViewTest {
 protected:
  MoveDisplay() {
    board.LoadStartPosition();
    boardUI.UpdatePosition(board);
  }
  void Play(const char* from, const char* to, bool animate) {
    const Move move = MoveOf(from, to);
    board.MakeMove(move);
    boardUI.OnMoveMade(board, move, animate);
  }
  Board board;
};

// While a piece slides, only the start square is highlighted; the target gets its tone on landing.
TEST_F(MoveDisplay, SlideShowsTheStartSquareThenTheLastMove) {
  Play("e2", "e4", true);
  EXPECT_EQ(ColourOf("e2"), Themed("e2", SquareTone::MoveFrom));
  EXPECT_EQ(ColourOf("e4"), Themed("e4", SquareTone::Normal));
  // Four frames are about 0.067 s of the 0.15 s slide, so the piece must be strictly between the
  // two squares. It is e2's own renderer that travels, not e4's.
  RunFrames(4);
  const WorldPoint during = boardUI.PieceRenderer(At("e2")).Object().Position();
  EXPECT_GT(during.y, boardUI.PositionFromCoord(At("e2"), 0).y);
  EXPECT_LT(during.y, boardUI.PositionFromCoord(At("e4"), 0).y);
  EXPECT_EQ(ColourOf("e2"), Themed("e2", SquareTone::MoveFrom));

  RunFrames(7);  // 0.15 s at 60 frames a second, and the frame that ends it
  EXPECT_FALSE(boardUI.SlideRunning());
  EXPECT_EQ(ColourOf("e2"), Themed("e2", SquareTone::MoveFrom));
  EXPECT_EQ(ColourOf("e4"), Themed("e4", SquareTone::MoveTo));
  EXPECT_FALSE(boardUI.PieceRenderer(At("e2")).sprite);
  EXPECT_TRUE(boardUI.PieceRenderer(At("e4")).sprite);
  // The renderer that travelled has to return to its home square, or the next piece shown on e2
  // would appear on e4.
  EXPECT_EQ(boardUI.PieceRenderer(At("e2")).Object().Position(), boardUI.PositionFromCoord(At("e2"), BoardUI::pieceDepth));
  // Hiding the hint happens once per move, not again when the slide ends.
  EXPECT_EQ(link.hintHides, 1);
}

// The end of a slide repaints the last move, and that repaint must not wipe a selection or legal
// marks made in the meantime.
TEST_F(MoveDisplay, APiecePickedUpWhileTheReplySlidesStaysSelected) {
  Play("e2", "e4", false);
  Play("e7", "e5", true);
  RunFrames(2);
  boardUI.HighlightLegalMoves(board, At("g1"));
  boardUI.SelectSquare(At("g1"));
  RunFrames(30);  // the slide ends and half a second passes
  EXPECT_EQ(ColourOf("g1"), Themed("g1", SquareTone::Selected));
  // From g1 the knight can reach f3 and h3; g3 is no knight move and stays unmarked.
  EXPECT_TRUE(boardUI.TileAt(At("f3")).MarkShown());
  EXPECT_TRUE(boardUI.TileAt(At("h3")).MarkShown());
  EXPECT_FALSE(boardUI.TileAt(At("g3")).MarkShown());
  EXPECT_EQ(ColourOf("e5"), Themed("e5", SquareTone::MoveTo));
}

TEST_F(MoveDisplay, AResetClearsOnceAndWhatFollowsItStays) {
  Play("e2", "e4", false);
  boardUI.SelectSquare(At("d2"));
  // With true the reset drops the selection but paints the last move again, so d2 returns to
  // normal while e4 keeps its tone.
  boardUI.ResetSquareColours(true);
  EXPECT_EQ(ColourOf("d2"), Themed("d2", SquareTone::Normal));
  EXPECT_EQ(ColourOf("e4"), Themed("e4", SquareTone::MoveTo));
  // A hint drawn right after a reset is not wiped by it later.
  boardUI.HighlightMove(MoveOf("g8", "f6"));
  RunFrames(30);
  EXPECT_EQ(ColourOf("g8"), Themed("g8", SquareTone::MoveFrom));
  EXPECT_EQ(ColourOf("f6"), Themed("f6", SquareTone::MoveTo));
}

// Swapping the position in the middle of a slide must drop both the moving piece and the
// remembered move; otherwise the reset that follows would highlight e2 and e4 from the old game.
TEST_F(MoveDisplay, ANewPositionForgetsTheOldLastMoveAndEndsTheSlide) {
  Play("e2", "e4", true);
  RunFrames(3);
  Board fresh;
  fresh.LoadStartPosition();
  boardUI.UpdatePosition(fresh);
  boardUI.ResetSquareColours(true);
  EXPECT_FALSE(boardUI.SlideRunning());
  EXPECT_EQ(ColourOf("e2"), Themed("e2", SquareTone::Normal));
  EXPECT_EQ(ColourOf("e4"), Themed("e4", SquareTone::Normal));
  EXPECT_EQ(boardUI.PieceRenderer(At("e2")).Object().Position(), boardUI.PositionFromCoord(At("e2"), BoardUI::pieceDepth));
  // Twenty frames, a third of a second, run well past the moment the abandoned slide would have
  // landed.
  RunFrames(20);
  EXPECT_TRUE(boardUI.PieceRenderer(At("e2")).sprite) << "the ended slide must not redraw the old game";
  EXPECT_FALSE(boardUI.PieceRenderer(At("e4")).sprite);
}

// No frame runs after the board is disabled, so the move has to be completed within SetEnabled
// itself: renderer home, piece on f3, target highlighted.
TEST_F(MoveDisplay, DisablingTheBoardMidSlideShowsTheMoveMade) {
  Play("g1", "f3", true);
  RunFrames(3);
  boardUI.SetEnabled(false);
  EXPECT_FALSE(boardUI.SlideRunning());
  EXPECT_EQ(boardUI.PieceRenderer(At("g1")).Object().Position(), boardUI.PositionFromCoord(At("g1"), BoardUI::pieceDepth));
  EXPECT_FALSE(boardUI.PieceRenderer(At("g1")).sprite);
  EXPECT_TRUE(boardUI.PieceRenderer(At("f3")).sprite);
  EXPECT_EQ(ColourOf("f3"), Themed("f3", SquareTone::MoveTo));
}

TEST_F(MoveDisplay, DeselectAndRetryClearTheLastMove) {
  Play("e2", "e4", false);
  EXPECT_EQ(ColourOf("e4"), Themed("e4", SquareTone::MoveTo));
  // Deselecting clears the last move as well, unlike ResetSquareColours(true), which keeps it.
  boardUI.DeselectSquare(At("e4"));
  EXPECT_EQ(ColourOf("e4"), Themed("e4", SquareTone::Normal));

  Play("e7", "e5", false);
  // The retry reaches the board through the event it subscribed to in Connect, with no direct call
  // from the test.
  link.retry.Raise(1, 3);
  EXPECT_EQ(ColourOf("e5"), Themed("e5", SquareTone::Normal));
}

TEST_F(MoveDisplay, LegalMarksAreDiscsAndRingsOnCaptures) {
  Board position;
  // The pawn on e4 can push to e5 or take on d5. Nothing stands on f5, so that diagonal must get
  // no mark.
  position.LoadPosition("4k3/8/8/3p4/4P3/8/8/4K3 w - - 0 1");
  boardUI.UpdatePosition(position);
  boardUI.HighlightLegalMoves(position, At("e4"));
  const Tile& push = boardUI.TileAt(At("e5"));
  const Tile& capture = boardUI.TileAt(At("d5"));
  EXPECT_TRUE(push.MarkShown());
  EXPECT_TRUE(capture.MarkShown());
  // Disc and ring share one mark object and differ only in its sprite, so the file name tells them
  // apart.
  auto markFile = [](const Tile& tile) { return tile.circleMark->GetComponent<Runtime::SpriteRenderer>()->sprite->file; };
  EXPECT_EQ(markFile(push), "board/legal_disc.svg");
  EXPECT_EQ(markFile(capture), "board/legal_ring.svg");
  EXPECT_FALSE(boardUI.TileAt(At("f5")).MarkShown());
}

// The glow under the king of the side to move, for each kind of position.
TEST_F(BoardViewTest, AKingInCheckGlowsRedAndAMatedOneMoreStrongly) {
  const BoardLook look = ShippedBoardLook();
  // An empty glow means no square on the board may glow in that position.
  struct GlowCase {
    const char* story;
    const char* fen;
    const char* king;
    std::optional<Colour> glow;
  };
  // Stalemate leaves no legal move, just as mate does, and so shows that the glow depends on the
  // king being attacked.
  const GlowCase cases[] = {
      {"black in check from a rook", "4k3/8/8/8/8/8/8/K3R3 b - - 0 1", "e8", look.checkGlowColour},
      {"white in check from a knight", "4k3/8/8/8/8/5n2/8/4K3 w - - 0 1", "e1", look.checkGlowColour},
      {"black mated on the back rank", "R5k1/5ppp/8/8/8/8/8/6K1 b - - 0 1", "g8", look.mateGlowColour},
      {"black stalemated", "7k/5Q2/6K1/8/8/8/8/8 b - - 0 1", "h8", std::nullopt},
      {"the start", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "e1", std::nullopt},
  };
  // The same board view serves every case, so a glow left over from the position before would show
  // up here. All 64 squares are compared, not just the king's.
  for (const GlowCase& c : cases) {
    Board board;
    board.LoadPosition(c.fen);
    boardUI.UpdatePosition(board);
    for (int square = 0; square < 64; ++square) {
      const std::string name = BoardRepresentation::SquareNameFromIndex(square);
      const std::optional<Colour> expected = name == c.king ? c.glow : std::nullopt;
      EXPECT_EQ(boardUI.TileAt(At(name)).CheckGlowShown(), expected) << c.story << " on " << name;
    }
  }
  // The stronger glow is a matter of alpha: mate has to be more opaque than check.
  EXPECT_GT(look.mateGlowColour.a, look.checkGlowColour.a);
}

// The glow belongs to the position rather than to the square colours: it waits for the checking
// piece to land, survives a colour reset and goes as soon as the king's answer starts to slide.
TEST_F(MoveDisplay, TheCheckGlowsOnceTheCheckingPieceLandsAndGoesWithTheAnswer) {
  board.LoadPosition("4k3/8/8/8/8/8/8/R3K3 w - - 0 1");
  boardUI.UpdatePosition(board);
  Play("a1", "a8", true);
  RunFrames(4);
  EXPECT_FALSE(boardUI.TileAt(At("e8")).CheckGlowShown()) << "before the rook arrives";
  // Fourteen frames in all, about 0.23 s, take the rook past the end of its 0.15 s slide.
  RunFrames(10);
  EXPECT_EQ(boardUI.TileAt(At("e8")).CheckGlowShown(), ShippedBoardLook().checkGlowColour);
  // A colour reset (a deselection, a retry) leaves the position's check alone.
  boardUI.DeselectSquare(At("e8"));
  EXPECT_TRUE(boardUI.TileAt(At("e8")).CheckGlowShown());
  Play("e8", "e7", true);
  EXPECT_FALSE(boardUI.TileAt(At("e8")).CheckGlowShown());
  EXPECT_FALSE(boardUI.TileAt(At("e7")).CheckGlowShown());
  RunFrames(14);
  EXPECT_FALSE(boardUI.TileAt(At("e7")).CheckGlowShown());
}

TEST_F(BoardViewTest, PointerQueryAndHoverFlag) {
  // Starting from (3, 3) makes it visible that a miss writes (0, 0). That is also a1, so callers
  // must go by the returned bool and not by the coordinate.
  Coord hit(3, 3);
  EXPECT_FALSE(boardUI.TryGetSquareUnderMouse({0.0f, 4.5f, 0.0f}, hit));
  EXPECT_EQ(hit, Coord(0, 0));
  ASSERT_TRUE(boardUI.TryGetSquareUnderMouse(boardUI.PositionFromCoord(At("c6"), 0), hit));
  EXPECT_EQ(hit, At("c6"));

  // Here the flag is set by the scene's pointer events passing through the squares to the link,
  // not by the test.
  scene.UpdatePointer(boardUI.PositionFromCoord(At("e4"), 0));
  EXPECT_TRUE(link.mouseOver);
  scene.UpdatePointer(boardUI.PositionFromCoord(At("e5"), 0));
  EXPECT_TRUE(link.mouseOver) << "leaving one square for the next keeps the flag";
  scene.UpdatePointer(WorldPoint{0.0f, 4.5f, 0.0f});
  EXPECT_FALSE(link.mouseOver);

  // On the edge two squares share, the pointer is over both; leaving one for the other keeps it
  // over the board, so a drag across the edge is not dropped.
  const WorldPoint e4 = boardUI.PositionFromCoord(At("e4"), 0);
  const WorldPoint e5 = boardUI.PositionFromCoord(At("e5"), 0);
  scene.UpdatePointer(e4);
  // Halfway between the two centres is the shared edge, where both squares count as hit.
  scene.UpdatePointer(WorldPoint{e4.x, (e4.y + e5.y) * 0.5f, 0.0f});
  scene.UpdatePointer(e5);
  EXPECT_TRUE(link.mouseOver) << "off the shared edge onto the square beyond it";
  scene.UpdatePointer(WorldPoint{0.0f, 4.5f, 0.0f});
  EXPECT_FALSE(link.mouseOver);
}

TEST_F(BoardViewTest, DraggedPieceJumpsFromCentreToCentre) {
  Board board;
  board.LoadStartPosition();
  boardUI.UpdatePosition(board);
  const WorldPoint e4 = boardUI.PositionFromCoord(At("e4"), 0);
  // An offset of 0.2 is less than half a square, 0.325, so this point still belongs to e4 without
  // being its centre.
  const WorldPoint nearE4{e4.x + 0.2f, e4.y - 0.2f, 0.0f};
  Runtime::SceneObject& pawn = boardUI.PieceRenderer(At("e2")).Object();

  boardUI.DragPiece(At("e2"), nearE4);
  EXPECT_EQ(pawn.Position(), boardUI.PositionFromCoord(At("e2"), BoardUI::pieceDepth)) << "pointer not over the board";
  // Setting the flag by hand stands in for a pointer event; DragPiece asks the link and ignores
  // the drag while it is false.
  link.mouseOver = true;
  boardUI.DragPiece(At("e2"), nearE4);
  EXPECT_EQ(pawn.Position(), (WorldPoint{e4.x, e4.y, BoardUI::pieceDragDepth}));
  // A point off the board leaves the piece on the last centre it reached, even with the flag still
  // set.
  boardUI.DragPiece(At("e2"), WorldPoint{0.0f, 4.5f, 0.0f});
  EXPECT_EQ(pawn.Position(), (WorldPoint{e4.x, e4.y, BoardUI::pieceDragDepth}));
  // Resetting restores the depth as well as the place, so the piece no longer lies at the drag
  // depth.
  boardUI.ResetPiecePosition(At("e2"));
  EXPECT_EQ(pawn.Position(), boardUI.PositionFromCoord(At("e2"), BoardUI::pieceDepth));
}

}  // namespace
}  // namespace Chess::Game

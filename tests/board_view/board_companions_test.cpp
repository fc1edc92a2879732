/*
 * Checks the marks laid over the board: the hint arrow, the verdict tick and the arrows a player
 * draws by hand. The hint arrow and the tick are driven through their own Show and Hide and read
 * back through their mesh, position and badge colour. Hand-drawn arrows are driven from the input
 * side instead: pointer and key events go into a Runtime::Input, a frame is run, and the drawer's
 * list of arrows is inspected.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "board_view/arrow_drawer.h"
#include "board_view/hint_arrow_view.h"
#include "board_view/verdict_tick_view.h"
#include "board_view_fixture.h"
#include "runtime/input.h"
#include "runtime/mesh_renderer.h"

namespace Chess::Game {
namespace {

using Runtime::InputEvent;
using Runtime::PointerButton;

TEST_F(BoardViewTest, HintArrowRunsFromStartCentreToATipOnTheTarget) {
  auto& hint = scene.CreateObject("Hint").AddComponent<HintArrowView>(boardUI.Look(), boardUI.squareScale());
  EXPECT_FALSE(hint.Shown());
  const WorldPoint e2 = boardUI.PositionFromCoord(At("e2"), 0);
  const WorldPoint e4 = boardUI.PositionFromCoord(At("e4"), 0);
  hint.Show(e2, e4);
  ASSERT_TRUE(hint.Shown());
  // The shaft stops short of the target's centre because the head takes up the rest of the way.
  EXPECT_FLOAT_EQ(hint.Shaft().start.y, e2.y);
  EXPECT_LT(hint.Shaft().end.y, e4.y);
  // The drawn edge fades out over a pixel centred on the outline; at the sharp tip the ramp's
  // corners reach along it, never more than two pixels.
  const float pixel = 1.0f / scene.MainCamera().PixelsPerUnit();
  // The arrow points up the screen, so its highest vertex is the outer edge of the tip; the
  // starting value only has to lie below that.
  float highest = -10.0f;
  for (const Runtime::Vec2 vertex : hint.Mesh().vertices) highest = std::max(highest, vertex.y);
  EXPECT_GT(highest, e4.y);
  EXPECT_LT(highest, e4.y + 2.0f * pixel);
  EXPECT_GT(hint.Mesh().sortingOrder, boardUI.PieceRenderer(At("e2")).sortingOrder);
  hint.Hide();
  EXPECT_FALSE(hint.Shown());
}

TEST_F(BoardViewTest, VerdictTickSitsInTheSquaresTopRightCorner) {
  auto& tick = scene.CreateObject("Tick").AddComponent<VerdictTickView>(boardUI, boardUI.squareScale());
  const WorldPoint centre = boardUI.PositionFromCoord(At("f7"), 0);
  tick.Show(false, centre);
  ASSERT_TRUE(tick.Shown());
  EXPECT_FALSE(tick.ShowsCorrect());
  const WorldPoint at = tick.Object().Position();
  const float half = boardUI.squareScale() * 0.5f;
  EXPECT_GT(at.x, centre.x);
  EXPECT_GT(at.y, centre.y);
  EXPECT_LT(at.x, centre.x + half);
  EXPECT_EQ(tick.Object().FindChild("Badge")->GetComponent<Runtime::SpriteRenderer>()->colour,
            boardUI.Look().wrongTickColour);
  tick.Show(true, centre);
  EXPECT_EQ(tick.Object().FindChild("Badge")->GetComponent<Runtime::SpriteRenderer>()->colour,
            boardUI.Look().correctTickColour);
  tick.Hide();
  EXPECT_FALSE(tick.Shown());
}

// The mark belongs to the move it judges: whatever the board shows next takes it away, a capture en
// passant that empties its square included, and a mark shown again listens again.
TEST_F(BoardViewTest, VerdictTickGoesWhenTheBoardShowsAnythingElse) {
  auto& tick = boardUI.Object().GetScene().CreateObject("Tick", &boardUI.Object()).AddComponent<VerdictTickView>(
      boardUI, boardUI.squareScale());
  Board board;
  // After e2-e4 the pawn on f4 may take en passant: it lands on e3 while the pawn vanishes from
  // e4, the square that carries the mark.
  board.LoadPosition("4k3/8/8/8/5p2/8/4P3/4K3 w - - 0 1");
  boardUI.UpdatePosition(board);
  struct Change {
    const char* story;
    std::function<void()> change;
  };
  const Move push(Index("e2"), Index("e4"), Move::Flag::PawnTwoForward);
  const Move enPassant(Index("f4"), Index("e3"), Move::Flag::EnPassantCapture);
  // The order counts: the capture is legal only straight after the push, so it comes first. The
  // lambdas hold the board by reference, and the later changes start from the position it leaves.
  const Change changes[] = {
      {"the move it marks is answered en passant",
       [&] {
         board.MakeMove(enPassant);
         boardUI.OnMoveMade(board, enPassant, true);
       }},
      {"a new position", [&] { boardUI.UpdatePosition(board); }},
      {"the board is turned", [&] { boardUI.SetPerspective(false); }},
  };
  board.MakeMove(push);
  boardUI.OnMoveMade(board, push, true);
  for (const Change& c : changes) {
    tick.Show(false, boardUI.PositionFromCoord(At("e4"), 0));
    ASSERT_TRUE(tick.Shown()) << c.story;
    // Twenty frames outlast the slide of the animated push (0.15 s, about ten frames at 60 a
    // second), so the first round also shows that the end of a slide leaves the mark alone.
    RunFrames(20);
    EXPECT_TRUE(tick.Shown()) << c.story << ": the mark stays while its move is shown";
    c.change();
    EXPECT_FALSE(tick.Shown()) << c.story;
  }
}

class ArrowDrawing : public BoardViewTest {
 protected:
  ArrowDrawing() : drawer(scene.CreateObject("Arrows").AddComponent<ArrowDrawer>(boardUI, input)) {}

  // Events are pushed before this is called; BeginFrame has to come before the scene runs so that
  // its components see them in the same frame.
  void Frame() {
    input.BeginFrame();
    scene.RunFrame(frame);
  }
  // The move goes in ahead of the button, so the pointer is already on the square when the button
  // changes. Each call runs a frame of its own, which keeps a press and its release in separate
  // frames.
  void Press(PointerButton button, const char* square, bool down) {
    const auto point = scene.MainCamera().WorldToScreenPoint(boardUI.PositionFromCoord(At(square), 0));
    input.Push({InputEvent::Kind::PointerMoved, point, PointerButton::Primary, ""});
    input.Push({down ? InputEvent::Kind::ButtonDown : InputEvent::Kind::ButtonUp, point, button, ""});
    Frame();
  }
  void Draw(const char* from, const char* to) {
    Press(PointerButton::Secondary, from, true);
    Press(PointerButton::Secondary, to, false);
  }
  float DepthOf(int arrow) const { return drawer.Arrows().at(arrow)->LocalPosition().z; }

  Runtime::Input input;
  // Declared after input because members are built in order of declaration and the constructor
  // hands input to the drawer.
  ArrowDrawer& drawer;
};

TEST_F(ArrowDrawing, EachArrowLiesNearerThanTheLastUntilAPrimaryPressClears) {
  Draw("e2", "e4");
  Draw("g1", "f3");
  Draw("d1", "h5");
  ASSERT_EQ(drawer.Arrows().size(), 3u);
  // A smaller z is nearer: with a step of 0.1 the three arrows lie at -1.0, -1.1 and -1.2.
  EXPECT_FLOAT_EQ(DepthOf(0), -1.0f);
  EXPECT_FLOAT_EQ(DepthOf(2), -1.2f);
  const auto& mesh = *drawer.Arrows()[0]->GetComponent<Runtime::MeshRenderer>();
  // The tip, inside the ramp that fades the edge out (along a sharp corner it reaches two pixels).
  const float pixel = 1.0f / scene.MainCamera().PixelsPerUnit();
  const float tip = boardUI.PositionFromCoord(At("e4"), 0).y;
  // Vertex 4 is the arrow's tip. Softening keeps the mesh's own vertices first and pulls them
  // inwards, so it ends just short of the target.
  EXPECT_LT(mesh.vertices[4].y, tip);
  EXPECT_GT(mesh.vertices[4].y, tip - 2.0f * pixel);
  EXPECT_EQ(mesh.coverage.size(), mesh.vertices.size());
  EXPECT_EQ(mesh.colour, boardUI.Look().arrowColA);

  Press(PointerButton::Primary, "a1", true);
  EXPECT_TRUE(drawer.Arrows().empty());
  // The primary button is let go before drawing again; the next arrow then starts back at -1.0, so
  // the depth does not carry on from the cleared ones.
  Press(PointerButton::Primary, "a1", false);
  Draw("e2", "e4");
  EXPECT_FLOAT_EQ(DepthOf(0), -1.0f);
}

TEST_F(ArrowDrawing, ShiftPicksTheSecondColourAndAReleaseOffTheBoardWaits) {
  // No frame is run for the key alone: it arrives with the press on b1 and, never released, stays
  // held for the rest of the test.
  input.Push({InputEvent::Kind::KeyDown, {}, PointerButton::Primary, "left shift"});
  Press(PointerButton::Secondary, "b1", true);
  input.Push({InputEvent::Kind::PointerMoved, {270, 950}, PointerButton::Primary, ""});
  input.Push({InputEvent::Kind::ButtonUp, {270, 950}, PointerButton::Secondary, ""});
  Frame();
  EXPECT_TRUE(drawer.Arrows().empty());
  Press(PointerButton::Secondary, "c3", true);
  Press(PointerButton::Secondary, "c3", false);
  ASSERT_EQ(drawer.Arrows().size(), 1u);
  EXPECT_EQ(drawer.Arrows()[0]->GetComponent<Runtime::MeshRenderer>()->colour, boardUI.Look().arrowColB);
}

}  // namespace
}  // namespace Chess::Game

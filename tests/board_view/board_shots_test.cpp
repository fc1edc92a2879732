#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <tuple>

#include "board_view/arrow_drawer.h"
#include "board_view/hint_arrow_view.h"
#include "board_view_fixture.h"
#include "runtime/input.h"
#include "ui/support/canvas_shot.h"

namespace Chess::Game {
namespace {

using Surface = Kora::Testing::CanvasShot::Surface;

// The board drawn by the software renderer as a 540×960 phone shows it; the shots stay in the build
// folder to be looked at.
class BoardShots : public BoardViewTest {
 protected:
  Surface Shoot(const std::string& name) {
    return camera.Shoot(std::filesystem::path(ZELVAR_BOARD_SHOTS_DIR) / (name + ".png"));
  }
  void Show(const char* fen) {
    Board board;
    board.LoadPosition(fen);
    boardUI.UpdatePosition(board);
  }
  // The image rectangle of a square, less a pixel on each side.
  struct Box {
    int left, top, right, bottom;
  };
  Box BoxOf(const char* square) const {
    const WorldPoint centre = boardUI.PositionFromCoord(At(square), 0.0f);
    const ScreenPoint middle = scene.MainCamera().WorldToScreenPoint(centre);
    const int half = static_cast<int>(boardUI.squareScale() * scene.MainCamera().PixelsPerUnit() / 2.0f) - 1;
    const int x = static_cast<int>(middle.x);
    const int y = 960 - static_cast<int>(middle.y);
    return {x - half, y - half, x + half, y + half};
  }
  // How much redder than green the square is, summed over its pixels.
  static long Redness(const Surface& shot, Box box) {
    long sum = 0;
    for (int y = box.top; y <= box.bottom; ++y)
      for (int x = box.left; x <= box.right; ++x) {
        const SDL_Color pixel = Kora::Testing::CanvasShot::ImagePixel(shot, x, y);
        sum += pixel.r - pixel.g;
      }
    return sum;
  }
  static std::size_t ColoursIn(const Surface& shot, Box box) {
    std::set<std::tuple<int, int, int>> colours;
    for (int y = box.top; y <= box.bottom; ++y)
      for (int x = box.left; x <= box.right; ++x) {
        const SDL_Color pixel = Kora::Testing::CanvasShot::ImagePixel(shot, x, y);
        colours.insert({pixel.r, pixel.g, pixel.b});
      }
    return colours.size();
  }

  Kora::Testing::CanvasShot camera{scene};
};

// The king's square with the rook giving check and with the rook a file aside: only the first
// glows, and the mated king glows more.
TEST_F(BoardShots, AKingInCheckOrMatedGlowsRed) {
  Show("4k3/8/8/8/8/8/8/K2R4 b - - 0 1");
  const long calm = Redness(Shoot("board_no_check"), BoxOf("e8"));
  Show("4k3/8/8/8/8/8/8/K3R3 b - - 0 1");
  const long check = Redness(Shoot("board_check"), BoxOf("e8"));
  Show("4R1k1/5ppp/8/8/8/8/8/K7 b - - 0 1");
  const Surface mated = Shoot("board_mate");
  Show("6k1/5ppp/8/8/8/8/8/K3R3 b - - 0 1");
  const long notMated = Redness(Shoot("board_not_mated"), BoxOf("g8"));
  const int pixels = (BoxOf("e8").right - BoxOf("e8").left + 1) * (BoxOf("e8").bottom - BoxOf("e8").top + 1);
  // The king covers much of its square; around it the glow adds on average at least 8 levels of red
  // over green across the whole square.
  EXPECT_GT(check - calm, 8L * pixels);
  EXPECT_GT(Redness(mated, BoxOf("g8")) - notMated, check - calm);
}

// Along a slanting edge an arrow's colour fades into the square's: a square crossed by the shaft
// holds many shades, where a hard edge leaves exactly two (the square's and the arrow's over it).
TEST_F(BoardShots, ArrowEdgesAreAntiAliased) {
  Runtime::Input input;
  auto& drawer = scene.CreateObject("Arrows", &boardUI.Object()).AddComponent<ArrowDrawer>(boardUI, input);
  auto centre = [this](const char* square) {
    const WorldPoint point = boardUI.PositionFromCoord(At(square), 0.0f);
    return Runtime::Vec2{point.x, point.y};
  };
  drawer.CreateArrow(centre("b2"), centre("d6"), boardUI.Look().arrowColA);
  auto& hint = scene.CreateObject("Hint", &boardUI.Object()).AddComponent<HintArrowView>(boardUI.Look(), boardUI.squareScale());
  hint.Show(boardUI.PositionFromCoord(At("g2"), 0.0f), boardUI.PositionFromCoord(At("e6"), 0.0f));
  const Surface shot = Shoot("board_arrows");
  EXPECT_GT(ColoursIn(shot, BoxOf("c4")), 6u) << "the annotation arrow's shaft";
  EXPECT_GT(ColoursIn(shot, BoxOf("f4")), 6u) << "the hint's shaft";
  EXPECT_EQ(ColoursIn(shot, BoxOf("h7")), 1u) << "a square no arrow crosses";
}

// Seen from Black, h..a along the bottom and 1..8 down the left side.
TEST_F(BoardShots, AFlippedBoardIsLabelledAlongItsBottomAndLeft) {
  Show("r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq - 2 2");
  boardUI.SetPerspective(false);
  Shoot("board_flipped");
  SUCCEED() << "looked at by a person; the labels' squares are checked in the board view tests";
}

}  // namespace
}  // namespace Chess::Game

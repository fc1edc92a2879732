#include "ui/game_screen/game_screen_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ui/support/rects.h"

namespace Kora {
namespace {

using Runtime::Ui::CanvasShape;
using Runtime::Ui::Rect;

using Testing::Inside;
using Testing::Overlap;

struct Shape {
  const char* name;
  CanvasShape shape;
  // The board's side, as large as the shape allows.
  float board;
};

// Canvases as the canvas makes them of the screens the game is played on (canvas units).
const Shape kShapes[] = {
    // The height holds the board back a little: the move list's row is under it.
    {"9:16 phone", {{540, 960}, {0, 0, 540, 960}, false}, 486},
    {"9:19.5 phone", {{540, 1169}, {0, 0, 540, 1169}, false}, 500},
    {"notched phone", {{540, 1169}, {0, 47, 540, 1057}, false}, 500},
    // A 3:4 tablet: the height holds the board back.
    {"tablet", {{720, 960}, {0, 0, 720, 960}, false}, 486},
    {"16:9 lying", {{960, 540}, {0, 0, 960, 540}, true}, 468},
    {"21:9 lying", {{1280, 540}, {0, 0, 1280, 540}, true}, 468},
    {"turned notched phone", {{1235, 571}, {69, 31, 1098, 540}, true}, 468},
};

TEST(GameScreenLayout, TheBoardTakesWhatTheShapeAllowsAndNothingOverlapsOrLeavesTheSafeArea) {
  const GameScreenLook::Layout look = LoadGameScreenLook().layout;
  for (const Shape& s : kShapes) {
    SCOPED_TRACE(s.name);
    const GameScreenLayout layout = LayOutGameScreen(look, s.shape);
    EXPECT_NEAR(layout.board.width, s.board, 0.5f);
    EXPECT_FLOAT_EQ(layout.board.width, layout.board.height);
    const Rect& safe = s.shape.safe;
    // The top-left corner is the shared back button's.
    const Rect back{safe.x + look.margin, safe.y + safe.height - look.topRowCentre - 28.0f, 56.0f, 56.0f};
    const std::vector<std::pair<const char*, Rect>> parts{
        {"back", back},           {"title", layout.title}, {"caption", layout.caption}, {"hint", layout.hintPill},
        {"board", layout.board}, {"status", layout.status}, {"band", layout.band},     {"panels", layout.panels},
        {"move list", layout.moveList}};
    for (std::size_t i = 0; i < parts.size(); ++i) {
      EXPECT_TRUE(Inside(parts[i].second, safe)) << parts[i].first;
      for (std::size_t j = i + 1; j < parts.size(); ++j)
        EXPECT_FALSE(Overlap(parts[i].second, parts[j].second)) << parts[i].first << " and " << parts[j].first;
    }
    if (s.shape.landscape)
      EXPECT_GT(layout.board.x, layout.panels.x + layout.panels.width) << "the column stands left of the board";
    else
      EXPECT_LT(layout.panels.y + layout.panels.height, layout.board.y) << "the buttons stand under the board";
  }
}

// With the labels outside, the board keeps its place and the squares give the labels a band along
// its left and bottom edges, as wide as the band's share of a square.
TEST(GameScreenLayout, LabelsOutsideTakeABandOfTheBoardsPlace) {
  const GameScreenLook::Layout look = LoadGameScreenLook().layout;
  constexpr float band = 0.5f;
  for (const Shape& s : kShapes) {
    SCOPED_TRACE(s.name);
    const GameScreenLayout inside = LayOutGameScreen(look, s.shape);
    const GameScreenLayout outside = LayOutGameScreen(look, s.shape, band);
    EXPECT_EQ(inside.squares.width, inside.board.width);
    EXPECT_EQ(outside.board.x, inside.board.x);
    EXPECT_EQ(outside.board.width, inside.board.width);
    const float square = outside.squares.width / 8.0f;
    EXPECT_NEAR(outside.squares.x - outside.board.x, band * square, 0.01f);
    EXPECT_NEAR(outside.squares.y - outside.board.y, band * square, 0.01f);
    EXPECT_FLOAT_EQ(outside.squares.x + outside.squares.width, outside.board.x + outside.board.width);
    EXPECT_FLOAT_EQ(outside.squares.y + outside.squares.height, outside.board.y + outside.board.height);
  }
}

}  // namespace
}  // namespace Kora

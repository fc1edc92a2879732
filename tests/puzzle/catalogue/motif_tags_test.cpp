// The motifs of classic mates, each shown by a small position built for it.
#include "puzzle/catalogue/motif_tags.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chess/board.h"
#include "chess/long_algebraic.h"
#include "chess/text.h"

namespace Chess::Game {
namespace {

struct MotifCase {
  const char* story;
  const char* fen;
  const char* line;  // long algebraic, space-separated
  const char* tags;
};

class Motifs : public testing::TestWithParam<MotifCase> {};

TEST_P(Motifs, AreReadFromTheLineAndTheMate) {
  Board board;
  board.LoadPosition(GetParam().fen);
  std::vector<Move> line;
  for (const std::string_view word : Text::Words(GetParam().line)) {
    line.push_back(FromLongAlgebraic(board, word));
    ASSERT_FALSE(line.back().IsInvalid()) << word;
    board.MakeMove(line.back());
  }
  std::string tags;
  for (const std::string& tag : MotifTags(GetParam().fen, line)) tags += (tags.empty() ? "" : " ") + tag;
  EXPECT_EQ(tags, GetParam().tags);
}

INSTANTIATE_TEST_SUITE_P(
    Classics, Motifs,
    testing::Values(
        MotifCase{"back rank", "6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1", "a1a8",
                  "key-check mate-by-rook back-rank pure-mate model-mate"},
        MotifCase{"smothered", "6rk/6pp/8/6N1/8/8/8/6K1 w - - 0 1", "g5f7",
                  "key-check mate-by-knight smothered pure-mate model-mate"},
        // The bishop's diagonal ends at the knight: it takes no part, so the mate is pure, no model.
        MotifCase{"pure but not model", "6rk/6pp/8/6N1/8/8/B7/6K1 w - - 0 1", "g5f7",
                  "key-check mate-by-knight smothered pure-mate"},
        // A bishop guarding h7 twice over with nothing: the h7 pawn's square is blocked and attacked.
        MotifCase{"smothered but impure", "6rk/6pp/8/6N1/8/8/8/1B4K1 w - - 0 1", "g5f7",
                  "key-check mate-by-knight smothered"},
        MotifCase{"double check by discovery", "3qkb2/3p1p2/8/8/4N3/8/8/4R1K1 w - - 0 1", "e4d6",
                  "key-check mate-by-knight double-check discovered-check"},
        MotifCase{"castling mates", "4rkr1/4p1p1/8/8/8/8/8/4K2R w K - 0 1", "e1g1",
                  "key-check key-castling mate-by-king discovered-check pure-mate model-mate"},
        MotifCase{"quiet key, underpromotion", "8/1P6/8/8/8/8/k7/2K5 w - - 0 1", "b7b8r a2a3 b8a8",
                  "key-underpromotion mate-by-rook"},
        MotifCase{"en passant", "8/8/8/2k5/3pP3/2P5/1K6/3Q4 b - e3 0 1", "d4e3 d1d6",
                  "key-capture key-en-passant mate-by-queen"}),
    [](const testing::TestParamInfo<MotifCase>& info) {
      std::string name = info.param.story;
      for (char& c : name)
        if (c == ' ' || c == ',') c = '_';
      return name;
    });

}  // namespace
}  // namespace Chess::Game

#include "players/typed_move.h"

#include <gtest/gtest.h>

#include "chess/long_algebraic.h"

namespace Chess::Game {
namespace {

struct Typed {
  const char* fen;
  const char* text;
  // The move in coordinates, or "" for none.
  const char* move;
};

// A knight on b1 and one on f3 both reach d2; a b-pawn and a bishop both take on c3; a pawn
// promotes on e8 and White may castle either way.
constexpr const char* kKnights = "4k3/8/8/8/8/5N2/8/1N2K3 w - - 0 1";
constexpr const char* kBxc3 = "4k3/8/8/B7/8/2n5/1P6/4K3 w - - 0 1";
constexpr const char* kPromotion = "8/4P3/2k5/8/8/8/8/R3K2R w KQ - 0 1";

TEST(TypedMove, ReadsSanAndCoordinatesAsAKeyboardTypesThem) {
  const Typed cases[] = {
      {kKnights, "Nf3d2", "f3d2"},   {kKnights, "Nbd2", "b1d2"},  {kKnights, "nfd2", "f3d2"},
      {kKnights, "Nd2", ""},         {kKnights, "Ne5", "f3e5"},   {kKnights, "ne5", "f3e5"},
      {kKnights, "Ne5+", "f3e5"},    {kKnights, "g1f3", ""},      {kKnights, "b1a3", "b1a3"},
      {kBxc3, "bxc3", "b2c3"},       {kBxc3, "Bxc3", "a5c3"},     {kBxc3, "b2c3", "b2c3"},
      {kPromotion, "e8=Q", "e7e8q"}, {kPromotion, "e8=n", "e7e8n"}, {kPromotion, "e7e8r", "e7e8r"},
      {kPromotion, "O-O", "e1g1"},   {kPromotion, "o-o-o", "e1c1"}, {kPromotion, "0-0", "e1g1"},
      {kPromotion, "", ""},          {kPromotion, "e9", ""},       {kPromotion, "Kd8", ""},
  };
  for (const Typed& typed : cases) {
    Board board;
    board.LoadPosition(typed.fen);
    const Move read = TypedMove::Read(board, typed.text);
    EXPECT_EQ(read.IsInvalid() ? "" : ToLongAlgebraic(read), typed.move) << typed.text << " in " << typed.fen;
  }
}

TEST(TypedMove, NamesThePromotionPieceInTheChoicesOrder) {
  const std::pair<const char*, int> cases[] = {{"e8=Q", 0}, {"e8=r", 1}, {"exd8=B+", 2}, {"e7e8n", 3},
                                               {"e8", -1},  {"e7e8", -1}, {"Nf3", -1}};
  for (const auto& [text, choice] : cases) EXPECT_EQ(TypedMove::PromotionChoice(text), choice) << text;
}

}  // namespace
}  // namespace Chess::Game

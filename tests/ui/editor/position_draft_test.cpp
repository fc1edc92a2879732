#include "ui/editor/position_draft.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace Kora {
namespace {

// What the editor accepts, and what it refuses with the rules core's reason.
struct PasteCase {
  const char* text;
  // The draft's FEN after it, or nothing where the paste is refused.
  std::optional<std::string> fen;
  // Part of the reason given for a refusal.
  const char* reason;
};

void PrintTo(const PasteCase& c, std::ostream* out) { *out << '"' << c.text << '"'; }

class PastedText : public ::testing::TestWithParam<PasteCase> {};

TEST_P(PastedText, IsTakenOrRefusedWithTheReason) {
  const PasteCase& c = GetParam();
  PositionDraft draft;
  draft.Put(0, 'K');
  const std::string before = draft.Fen();
  const std::optional<std::string> refusal = draft.Paste(c.text);
  if (c.fen) {
    EXPECT_FALSE(refusal) << *refusal;
    EXPECT_EQ(draft.Fen(), *c.fen);
    EXPECT_FALSE(draft.Refusal());
  } else {
    ASSERT_TRUE(refusal);
    EXPECT_NE(refusal->find(c.reason), std::string::npos) << *refusal;
    EXPECT_EQ(draft.Fen(), before) << "a refused paste leaves the draft as it was";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Editor, PastedText,
    ::testing::Values(
        PasteCase{"6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1", "6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1", ""},
        // Copied from a page: blanks and a line break around it, the counters left out.
        PasteCase{"  r3k2r/8/8/8/8/8/8/R3K2R b KQkq -\n", "r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", ""},
        // A placement alone castles nowhere (the reader alone would grant every right).
        PasteCase{"r3k2r/8/8/8/8/8/8/R3K2R", "r3k2r/8/8/8/8/8/8/R3K2R w - - 0 1", ""},
        // An en-passant square a pawn can use is kept; one no pawn can use is dropped.
        PasteCase{"4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", ""},
        PasteCase{"4k3/8/8/8/8/8/8/4K3 w - d6 0 1", "4k3/8/8/8/8/8/8/4K3 w - - 0 1", ""},
        PasteCase{"", std::nullopt, "no text"},
        PasteCase{"hello world", std::nullopt, ""},
        PasteCase{"8/8/8/8/8/8/8/4K3 w - - 0 1", std::nullopt, "exactly one black king"},
        PasteCase{"4k3/8/8/8/8/8/8/4KK2 w - - 0 1", std::nullopt, "exactly one white king"},
        PasteCase{"4k3/8/8/8/8/8/8/3PK3 w - - 0 1", std::nullopt, "first or last rank"},
        PasteCase{"8/8/8/8/8/8/3k4/4K3 w - - 0 1", std::nullopt, "next to each other"},
        PasteCase{"4k3/8/8/8/8/8/8/4K3 w K - 0 1", std::nullopt, "castling right K"},
        PasteCase{"4k3/8/8/8/8/8/8/4K2R x - - 0 1", std::nullopt, "side to move"},
        PasteCase{"4k3/8/8/8/8/8/8/4K3/8 w - - 0 1", std::nullopt, "9 ranks"},
        // The side not to move stands in check: the side to move could take the king.
        PasteCase{"4k3/8/8/8/8/8/8/4R1K1 w - - 0 1", std::nullopt, "check"},
        PasteCase{"QQQQQQQQ/QQQQQQQQ/8/8/8/8/8/k1K5 w - - 0 1", std::nullopt, "queens"}));

TEST(PositionDraft, EditsMakeTheFenTheRulesCoreJudges) {
  PositionDraft draft;
  EXPECT_EQ(draft.Fen(), "8/8/8/8/8/8/8/8 w - - 0 1");
  EXPECT_NE(draft.Refusal()->find("king"), std::string::npos) << "an empty board is no position";
  draft.Put(4, 'K');   // e1
  draft.Put(7, 'R');   // h1
  draft.Put(60, 'k');  // e8
  draft.SetCastlingRight(0, true);
  EXPECT_EQ(draft.Fen(), "4k3/8/8/8/8/8/8/4K2R w K - 0 1");
  EXPECT_FALSE(draft.Refusal());
  // The rook leaves its square: the right it keeps is refused, and named.
  draft.Move(7, 15);
  EXPECT_EQ(draft.Fen(), "4k3/8/8/8/8/8/7R/4K3 w K - 0 1");
  ASSERT_TRUE(draft.Refusal());
  EXPECT_NE(draft.Refusal()->find("castling right K"), std::string::npos);
  draft.SetCastlingRight(0, false);
  draft.SetWhiteToMove(false);
  EXPECT_EQ(draft.Fen(), "4k3/8/8/8/8/8/7R/4K3 b - - 0 1");
  // A move onto a piece takes it; one from an empty square does nothing.
  draft.Put(63, 'n');  // h8
  draft.Move(15, 63);
  draft.Move(20, 21);
  EXPECT_EQ(draft.Fen(), "4k2R/8/8/8/8/8/8/4K3 b - - 0 1");
  draft.Clear();
  EXPECT_EQ(draft.Fen(), "8/8/8/8/8/8/8/8 b - - 0 1") << "clearing keeps the side to move";
}

TEST(PositionDraft, AnEditDropsAPastedEnPassantSquare) {
  PositionDraft draft;
  ASSERT_FALSE(draft.Paste("4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1"));
  draft.Put(0, 'N');
  EXPECT_EQ(draft.Fen(), "4k3/8/8/3pP3/8/8/8/N3K3 w - - 0 1");
}

}  // namespace
}  // namespace Kora

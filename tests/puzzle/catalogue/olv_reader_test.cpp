/*
 * Checks how ReadOlv turns the documents of an OLV text into problems with a FEN, a mate length
 * and their provenance. Documents it cannot use go to a separate skipped list with a reason. The
 * first test reads two good documents, and the table after it feeds one unusable document at a
 * time.
 */
#include "olv_reader.h"

#include <gtest/gtest.h>

#include <string>

namespace Tools {
namespace {

// Two problems in the two list styles the collections use, with the quoting they use.
constexpr const char* twoProblems = R"(---
authors: 
  - Loyd, Samuel
source: New York Commercial Advertiser
date: 1897-03-02
algebraic: 
  white: [Kg6, Qa7, Rg4, Sf4, Pc2]
  black: [Ke4, Sf6]
stipulation: "#2"
solution: |
  "1.Qe7! (2.Qxe5#)
  1...Kf5 2.Sd3#"
---
authors: 
  - Baird, Edith
source: 
date: 1901
algebraic: 
  white: 
    - Ke1
    - Rh1
    - Ra1
  black: 
    - Ke8
    - Rh8
stipulation: '#3'
options: 
  - SetPlay
)";

TEST(OlvReader, ReadsInlineAndBlockPieceListsWithTheirProvenance) {
  const OlvReadResult result = ReadOlv(twoProblems, "loyd.olv");
  ASSERT_EQ(result.problems.size(), 2u);
  EXPECT_TRUE(result.skipped.empty());
  const SourceProblem& first = result.problems[0];
  EXPECT_EQ(first.fen, "8/Q7/5nK1/8/4kNR1/8/2P5/8 w - - 0 1") << "S is the knight";
  EXPECT_EQ(first.mateIn, 2);
  EXPECT_EQ(first.authors, "Loyd, Samuel");
  // Only the year is kept from the date 1897-03-02.
  EXPECT_EQ(first.year, "1897");
  EXPECT_EQ(first.origin, "New York Commercial Advertiser");
  EXPECT_EQ(first.collection, "loyd.olv");
  EXPECT_FALSE(first.castlingGuessed);

  const SourceProblem& second = result.problems[1];
  // The a8 corner is empty, so Black gets k without q. A diagram does not state the rights, which
  // is why castlingGuessed is set.
  EXPECT_EQ(second.fen, "4k2r/8/8/8/8/8/8/R3K2R w KQk - 0 1") << "rights wherever king and rook stand at home";
  EXPECT_TRUE(second.castlingGuessed);
  // This document has an option too, SetPlay, and is still read; the Circe case below is skipped
  // for its option.
  EXPECT_EQ(second.mateIn, 3);
  EXPECT_EQ(second.origin, "");
}

struct SkipCase {
  const char* name;
  std::string document;
  const char* reason;
};

class OlvSkips : public testing::TestWithParam<SkipCase> {};

// The reason is compared as a whole text, and the document must give one skip entry and no
// problem.
TEST_P(OlvSkips, NameTheirReason) {
  const OlvReadResult result = ReadOlv(GetParam().document, "test.olv");
  EXPECT_TRUE(result.problems.empty());
  ASSERT_EQ(result.skipped.size(), 1u);
  EXPECT_EQ(result.skipped[0].reason, GetParam().reason);
}

// The queen on a1 already attacks the king on a8 with White to move. The cases built on these
// pieces expect other reasons than "illegal position", so stipulation, twins and options must be
// judged before the position; checking the position first would change their reasons.
const std::string pieces = "algebraic:\n  white: [Kh1, Qa1]\n  black: [Ka8]\n";
INSTANTIATE_TEST_SUITE_P(
    Cases, OlvSkips,
    testing::Values(
        SkipCase{"Helpmate", "---\n" + pieces + "stipulation: \"h#2\"\n", "not a direct mate in 1 to 4"},
        SkipCase{"MateInFive", "---\n" + pieces + "stipulation: \"#5\"\n", "not a direct mate in 1 to 4"},
        SkipCase{"Study", "---\n" + pieces + "stipulation: +\n", "not a direct mate in 1 to 4"},
        SkipCase{"Twins", "---\n" + pieces + "stipulation: \"#2\"\ntwins: \n  b: Move a1 b1\n", "twins"},
        SkipCase{"Circe", "---\n" + pieces + "stipulation: \"#2\"\noptions: \n  - Circe\n", "fairy conditions"},
        // N is the nightrider in OLV, not the knight.
        SkipCase{"Nightrider", "---\nalgebraic:\n  white: [Kh1, Na1]\n  black: [Ka8]\nstipulation: \"#2\"\n", "fairy pieces"},
        SkipCase{"Grasshopper", "---\nalgebraic:\n  white: [Kh1, Ga1]\n  black: [Ka8]\nstipulation: \"#2\"\n", "fairy pieces"},
        // Black, not to move, stands in check from the queen.
        SkipCase{"SideNotToMoveInCheck", "---\nalgebraic:\n  white: [Kh1, Qa1]\n  black: [Ka2]\nstipulation: \"#2\"\n",
                 "illegal position"}),
    [](const testing::TestParamInfo<SkipCase>& info) { return info.param.name; });

}  // namespace
}  // namespace Tools

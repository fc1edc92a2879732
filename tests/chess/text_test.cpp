/*
 * Checks the text helpers at their edges: empty input, neighbouring separators, runs of blanks and
 * numbers just out of range. The tests share no state and can run in any order.
 */
#include "chess/text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>
#include <vector>

namespace {

using Chess::Text::ParseNumber;
using Pieces = std::vector<std::string_view>;

// A text with n separators gives n + 1 pieces, so an empty text gives one empty piece, whereas
// Words gives none for blank text.
TEST(Text, SplitKeepsEveryEmptyPiece) {
  EXPECT_EQ(Chess::Text::Split("a,,b", ','), (Pieces{"a", "", "b"}));
  EXPECT_EQ(Chess::Text::Split("a,", ','), (Pieces{"a", ""}));
  EXPECT_EQ(Chess::Text::Split("", ','), (Pieces{""}));
}

TEST(Text, JoinPutsBackWhatSplitTookApart) {
  for (const std::string_view text : {"a,,b", "a,", "", ",", "abc"})
    EXPECT_EQ(Chess::Text::Join(Chess::Text::Split(text, ','), ','), text) << '"' << text << '"';
}

TEST(Text, EqualIgnoringCaseComparesLettersOnly) {
  EXPECT_TRUE(Chess::Text::EqualIgnoringCase("useBook", "USEBOOK"));
  EXPECT_TRUE(Chess::Text::EqualIgnoringCase("", ""));
  EXPECT_FALSE(Chess::Text::EqualIgnoringCase("useBook", "useBoo"));
  EXPECT_FALSE(Chess::Text::EqualIgnoringCase("a[", "A{"));  // '[' and '{' are 32 apart, as 'A' and 'a'
}

TEST(Text, WordsSkipEveryRunOfBlanks) {
  EXPECT_EQ(Chess::Text::Words("  go\tdepth  3\r"), (Pieces{"go", "depth", "3"}));
  EXPECT_EQ(Chess::Text::Words(" \t "), Pieces{});
}

TEST(Text, TrimDropsBlanksAtBothEnds) {
  EXPECT_EQ(Chess::Text::Trim(" \t12 (3)\r\n"), "12 (3)\r\n");
  EXPECT_EQ(Chess::Text::Trim(" \v\f "), "");
}

// Refusal is an empty optional, never a clamped or wrapped value: 2147483648 is one past the
// largest int, 65536 one past the largest uint16_t, and "-1" does not become a huge unsigned
// number.
TEST(Text, ParseNumberTakesOnlyAWholeNumberInRange) {
  EXPECT_EQ(ParseNumber<int>("42"), 42);
  EXPECT_EQ(ParseNumber<int>("-7"), -7);
  EXPECT_EQ(ParseNumber<uint64_t>("18446744073709551615"), UINT64_MAX);
  EXPECT_EQ(ParseNumber<uint64_t>("ff", 16), 255u);
  for (const std::string_view bad : {"", " 1", "1 ", "12x", "+1", "2147483648"})
    EXPECT_FALSE(ParseNumber<int>(bad).has_value()) << '"' << bad << '"';
  EXPECT_FALSE(ParseNumber<uint16_t>("65536").has_value());
  EXPECT_FALSE(ParseNumber<uint64_t>("-1").has_value());
}

}  // namespace

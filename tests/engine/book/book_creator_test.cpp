/*
 * Takes the opening book through its text form, from text to positions and back. Well-formed text
 * must come back unchanged, and positions are written in key order with their moves in the order
 * they were added. Odd but readable lines follow fixed lenient rules, while malformed ones are
 * dropped with a log line and loading goes on.
 */
#include "engine/book/book_creator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/log_capture.h"

namespace {

using Chess::Book;
using Chess::BookCreator;
using Chess::Move;

// "796 (31), 908 (12)" for a position, to compare whole positions at a glance.
std::string Entries(const Book& book, uint64_t key) {
  std::string text;
  for (const auto& entry : book.GetBookPosition(key).numTimesMovePlayed) {
    if (!text.empty()) text += ", ";
    text += std::to_string(entry.move.Value()) + " (" + std::to_string(entry.numTimesPlayed) + ")";
  }
  return text;
}

TEST(BookCreatorTest, ReadsTheWrittenFormAndWritesItBackUnchanged) {
  // The keys are already in ascending order, so writing can reproduce the text exactly. The last
  // line holds the largest key, move and count, and shows that a count of 0 is accepted.
  const std::string text =
      "42: 796 (31), 908 (12)\n"
      "11273292734648563305: 1804 (2000)\n"
      "18446744073709551615: 65535 (2147483647), 1 (0)\n";
  LogCapture log;
  const Book book = BookCreator::LoadBookFromFile(text);

  EXPECT_EQ(book.bookPositions.size(), 3u);
  EXPECT_EQ(Entries(book, 42), "796 (31), 908 (12)");
  EXPECT_EQ(Entries(book, 11273292734648563305u), "1804 (2000)");
  EXPECT_EQ(Entries(book, 18446744073709551615u), "65535 (2147483647), 1 (0)");
  EXPECT_EQ(BookCreator::BookToText(book), text);
  EXPECT_TRUE(log.Lines().empty());
}

TEST(BookCreatorTest, WritingOrdersPositionsByKeyAndKeepsMoveOrder) {
  Book book;
  // Key 900 is added before 7 but written after it. Under key 7, move 300 stays ahead of 200
  // despite its lower count, so moves are sorted neither by value nor by count.
  book.Add(900, Move(uint16_t{5}), 2);
  book.Add(7, Move(uint16_t{300}), 1);
  book.Add(7, Move(uint16_t{200}), 9);
  EXPECT_EQ(BookCreator::BookToText(book), "7: 300 (1), 200 (9)\n900: 5 (2)\n");
  EXPECT_EQ(BookCreator::BookToText(BookCreator::LoadBookFromFile(BookCreator::BookToText(book))),
            BookCreator::BookToText(book));
}

TEST(BookCreatorTest, LinesFollowTheLenientRulesOfTheFormat) {
  struct Case {
    const char* description;
    std::string text;
    std::string expectedAt42;  // "" when key 42 must be absent
  };
  // A repeated move adds one and not its own count: 796 (31) followed by 796 (5) gives 32, not 36.
  // Separate lines for one key join their moves.
  const std::vector<Case> cases = {
      {"nothing after the colon adds no position", "42:\n", ""},
      {"only separators add no position", "42: , ,\n", ""},
      {"a move listed twice ends at its first count plus one", "42: 796 (31), 908 (12), 796 (5)\n",
       "796 (32), 908 (12)"},
      {"lines for the same key add up", "42: 796 (31)\n42: 908 (4)\n", "796 (31), 908 (4)"},
      {"text after a second colon is ignored", "42: 796 (31): 908 (12)\n", "796 (31)"},
      {"parentheses are optional", "42: 796 31\n", "796 (31)"},
      {"Windows line ends and spaces around the key", "  42 : 796 (31)\r\n", "796 (31)"},
      {"no line break after the last line", "42: 796 (31)", "796 (31)"},
      {"an empty line ends the book", "1: 5 (1)\n\n42: 796 (31)\n", ""},
  };
  for (const Case& c : cases) {
    const Book book = BookCreator::LoadBookFromFile(c.text);
    if (c.expectedAt42.empty()) {
      EXPECT_FALSE(book.HasPosition(42)) << c.description;
    } else {
      ASSERT_TRUE(book.HasPosition(42)) << c.description;
      EXPECT_EQ(Entries(book, 42), c.expectedAt42) << c.description;
    }
  }
}

// A malformed line is dropped whole, with one log line naming it; the lines around it still load.
TEST(BookCreatorTest, AMalformedLineIsSkippedWithOneLogLineAndLoadingGoesOn) {
  struct Case {
    std::string line;
    std::string reason;
  };
  // An entry must be two parts with a single space between them, so both a missing and a doubled
  // space fail. The limits are tried one step outside: 65536 for a move, 2147483648 for a count.
  // The line of three spaces is malformed, whereas a truly empty line would end the book.
  const std::vector<Case> cases = {
      {"42 796 (31)", "no ':'"},
      {": 796 (31)", "the key is not an unsigned 64-bit number"},
      {"-42: 796 (31)", "the key is not an unsigned 64-bit number"},
      {"4x2: 796 (31)", "the key is not an unsigned 64-bit number"},
      {"18446744073709551616: 796 (31)", "the key is not an unsigned 64-bit number"},
      {"42: 796(31)", "entry \"796(31)\" is not a move and a count"},
      {"42: 796  (31)", "entry \"796  (31)\" is not a move and a count"},
      {"42: 796 (31) 908", "entry \"796 (31) 908\" is not a move and a count"},
      {"42: 796 (31), abc (2)", "move \"abc\" is not a 16-bit number"},
      {"42: 65536 (31)", "move \"65536\" is not a 16-bit number"},
      {"42: 0 (31)", "move 0 is the invalid move"},
      {"42: 796 (x)", "count \"(x)\" is not a 32-bit number"},
      {"42: 796 (2147483648)", "count \"(2147483648)\" is not a 32-bit number"},
      {"42: 796 (-3)", "count -3 is negative"},
      {"   ", "no ':'"},
  };
  for (const Case& c : cases) {
    LogCapture log;
    // The bad line stands between two good ones, so key 3 is present only if loading went on past
    // it.
    const Book book = BookCreator::LoadBookFromFile("1: 5 (1)\n" + c.line + "\n3: 7 (2)\n");
    // Holds even where a valid entry comes before the bad one, as in "796 (31), abc (2)", so
    // nothing from a faulty line may reach the book.
    EXPECT_FALSE(book.HasPosition(42)) << c.line;
    EXPECT_TRUE(book.HasPosition(1)) << c.line;
    EXPECT_TRUE(book.HasPosition(3)) << c.line;
    ASSERT_EQ(log.Lines().size(), 1u) << c.line;
    // Compared in full: lines count from 1, and the faulty line is repeated exactly as it was
    // read.
    EXPECT_EQ(log.Lines()[0], "Opening book line 2 skipped (" + c.reason + "): " + c.line);
  }
}

}  // namespace

/*
 * Runs byte strings through SourceTextAsUtf8 and checks IsUtf8 against the same table, so the
 * converter and the validity check must agree on which input is left alone.
 */
#include "source_text.h"

#include <gtest/gtest.h>

#include <string>

namespace Tools {
namespace {

TEST(SourceTextAsUtf8, KeepsUtf8AndReadsAnythingElseAsLatin1) {
  const struct {
    std::string bytes;
    std::string utf8;
  } cases[] = {
      {"[White \"Judit Polgar\"]\n", "[White \"Judit Polgar\"]\n"},
      {"Judit Polg\xc3\xa1r", "Judit Polg\xc3\xa1r"},     // already UTF-8
      {"Judit Polg\xe1r - Bareev", "Judit Polg\xc3\xa1r - Bareev"},  // the Latin-1 of mate_in_2.pgn
      {"\xc3\xa1 then \xe1", "\xc3\x83\xc2\xa1 then \xc3\xa1"},  // one bad byte: the whole text is Latin-1
      {"ends in a cut sequence \xc3", "ends in a cut sequence \xc3\x83"},
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SourceTextAsUtf8(c.bytes), c.utf8) << c.bytes;
    EXPECT_TRUE(IsUtf8(SourceTextAsUtf8(c.bytes))) << c.bytes;
    // Unchanged output can stand for valid input because converting Latin-1 turns every byte above
    // 0x7f into two.
    EXPECT_EQ(IsUtf8(c.bytes), c.bytes == c.utf8) << c.bytes;
  }
  // Decodes to 0x2f, which fits in one byte.
  EXPECT_FALSE(IsUtf8("\xc0\xaf")) << "an overlong slash";
  EXPECT_FALSE(IsUtf8("\xed\xa0\x80")) << "a surrogate";
}

}  // namespace
}  // namespace Tools

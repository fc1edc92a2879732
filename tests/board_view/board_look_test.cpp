/*
 * Checks how colours are read from hex text and how the board's look is loaded from its JSON file.
 * The shipped file must agree with the values built into the code, a file that cannot be used must
 * give those same values and one log line, and a valid edit must come through. The file cases
 * alter a copy of the shipped text, write it to a scratch folder and load it from there.
 */
#include "board_view/board_look.h"

#include <gtest/gtest.h>

#include <fstream>

#include "view/colour_text.h"
#include "support/log_capture.h"
#include "support/scoped_data_folder.h"

namespace Chess::Game {
namespace {

TEST(ColourText, ReadsSixAndEightDigitColours) {
  EXPECT_EQ(ColourFromHex("#FF0000"), (Colour{1, 0, 0, 1}));
  EXPECT_EQ(ColourFromHex("#00000000"), (Colour{0, 0, 0, 0}));
  // In turn: empty, no hash sign, four digits, a letter that is not hexadecimal, and seven digits.
  for (const char* bad : {"", "FF0000", "#FF00", "#GG0000", "#FF0000F"}) EXPECT_FALSE(ColourFromHex(bad)) << bad;
}

TEST(BoardLook, ShippedFileHoldsTheShippedValues) {
  LogCapture log;
  const BoardLook read = LoadBoardLook();
  const BoardLook shipped = ShippedBoardLook();
  // A file that is turned down also yields the shipped values, so the comparisons below would pass
  // for it too; the empty log is what proves that the file was really read.
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_EQ(read.squares.lightSquares.normal, shipped.squares.lightSquares.normal);
  EXPECT_EQ(read.squares.darkSquares.moveToHighlight, shipped.squares.darkSquares.moveToHighlight);
  EXPECT_EQ(read.hintColour, shipped.hintColour);
  EXPECT_EQ(read.arrowColB, shipped.arrowColB);
  EXPECT_EQ(read.checkGlowColour, shipped.checkGlowColour);
  EXPECT_EQ(read.mateGlowColour, shipped.mateGlowColour);
  EXPECT_FLOAT_EQ(read.checkGlowFill, shipped.checkGlowFill);
  EXPECT_FLOAT_EQ(read.slideSeconds, 0.15f);
}

class BoardLookFile : public ::testing::Test {
 protected:
  std::filesystem::path Write(const std::string& text) {
    const std::filesystem::path file = folder.Path() / "board_look.json";
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // the path is returned.
    std::ofstream(file) << text;
    return file;
  }
  ScopedDataFolder folder;
};

TEST_F(BoardLookFile, BrokenFilesGiveTheShippedValuesWithOneLogLine) {
  std::ifstream shippedFile(BoardLookAssetPath());
  std::string valid((std::istreambuf_iterator<char>(shippedFile)), std::istreambuf_iterator<char>());
  // Changes the first occurrence in a fresh copy, so each case carries one edit. If the shipped
  // file no longer holds the text, find gives npos and replace throws, rather than leaving the
  // file valid.
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string text = valid;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  const std::pair<std::string, const char*> broken[] = {
      {"{ not json", "not used (not JSON)"},
      {"[]", "not used (not a JSON object)"},
      {replaced("\"#EEEED2\"", "\"light\""), "lightSquares.normal must be a colour"},
      {replaced("\"pieceFill\": 0.9", "\"pieceFill\": -1"), "pieceFill must be a number from 0 to 1, not -1"},
      {replaced("\"hintArrow\"", "\"hintArrows\""), "hintArrows is not a key this file may hold"},
  };
  for (const auto& [text, logged] : broken) {
    // A new capture for each case, so that the count of one covers this load alone.
    LogCapture log;
    const BoardLook look = LoadBoardLook(Write(text));
    ASSERT_EQ(log.Lines().size(), 1u) << text.substr(0, 60);
    EXPECT_TRUE(log.Contains(logged)) << log.Lines().front();
    EXPECT_EQ(look.squares.lightSquares.normal, ShippedBoardLook().squares.lightSquares.normal);
    EXPECT_FLOAT_EQ(look.pieceFill, ShippedBoardLook().pieceFill);
  }
  LogCapture log;
  LoadBoardLook(folder.Path() / "missing.json");
  EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(BoardLookFile, AnAuthoredValueIsRead) {
  std::ifstream shippedFile(BoardLookAssetPath());
  std::string text((std::istreambuf_iterator<char>(shippedFile)), std::istreambuf_iterator<char>());
  // 20 is the length of the text being replaced, from the key's opening quote to the 5 of 0.15.
  // The new value differs from the shipped one, so falling back could not pass for reading it.
  text.replace(text.find("\"slideSeconds\": 0.15"), 20, "\"slideSeconds\": 0.5");
  EXPECT_FLOAT_EQ(LoadBoardLook(Write(text)).slideSeconds, 0.5f);
}

}  // namespace
}  // namespace Chess::Game

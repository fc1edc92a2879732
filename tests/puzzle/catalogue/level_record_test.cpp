/*
 * Checks the text form of a level record, which ParseLevelRecord splits into an identifier, a FEN,
 * solver moves and defender replies and FormatLevelRecord joins again. The second argument of the
 * parser counts from 0, so 0 asks for a mate in 1 and 1 for a mate in 2, and it decides how many
 * move fields are needed. A table of malformed lines then shows that bad input ends in a
 * LevelRecordError whose text names the fault.
 */
#include "puzzle/catalogue/level_record.h"

#include <gtest/gtest.h>

#include <string>

namespace Chess::Game {
namespace {

constexpr const char* fen = "6k1/5ppp/8/8/8/8/5PPP/4R1K1 w - - 0 1";

TEST(LevelRecord, MateInTwoReadsSolverMovesThenDefenderReplies) {
  // The moves are not stored in order of play: both solver moves come first, then the reply
  // 62,54,0 that is played between them.
  const LevelRecord record = ParseLevelRecord(std::string("17,") + fen + ",4,60,0,12,20,7,62,54,0", 1);
  EXPECT_EQ(record.identifier, 17);
  EXPECT_EQ(record.fen, fen);
  ASSERT_EQ(record.solverMoves.size(), 2u);
  EXPECT_EQ(record.solverMoves[0], Move(4, 60, 0));
  EXPECT_EQ(record.solverMoves[1], Move(12, 20, 7));
  ASSERT_EQ(record.defenderReplies.size(), 1u);
  EXPECT_EQ(record.defenderReplies[0], Move(62, 54, 0));
}

// With mate count 0 a record has either 2 fields or 5. The bare form leaves solverMoves empty, so
// code that reads the first move must check for that.
TEST(LevelRecord, MateInOneMayStopAfterTheFen) {
  const LevelRecord bare = ParseLevelRecord(std::string("3,") + fen, 0);
  EXPECT_TRUE(bare.solverMoves.empty());
  const LevelRecord withMove = ParseLevelRecord(std::string("3,") + fen + ",4,60,0", 0);
  ASSERT_EQ(withMove.solverMoves.size(), 1u);
  EXPECT_EQ(withMove.solverMoves[0], Move(4, 60, 0));
}

TEST(LevelRecord, FieldsPastTheNeededOnesAreIgnored) {
  // The extra fields are not numbers, so the test would fail if the parser read beyond the five it
  // needs.
  const LevelRecord record = ParseLevelRecord(std::string("3,") + fen + ",4,60,0,not,read", 0);
  EXPECT_EQ(record.solverMoves.size(), 1u);
}

TEST(LevelRecord, FormatReadsBackUnchanged) {
  const std::string text = std::string("123456789,") + fen + ",4,60,0,12,20,7,62,54,0";
  EXPECT_EQ(FormatLevelRecord(ParseLevelRecord(text, 1)), text);
}

// The name becomes part of the test's name, so it must be unique and made of letters and digits.
// messagePart need only occur somewhere in the error text.
struct BadRecord {
  const char* name;
  std::string line;
  int mateCount;
  const char* messagePart;
};

class MalformedLevelRecord : public testing::TestWithParam<BadRecord> {};

TEST_P(MalformedLevelRecord, IsRejectedWithTheFieldNamed) {
  const BadRecord& bad = GetParam();
  try {
    ParseLevelRecord(bad.line, bad.mateCount);
    FAIL() << "accepted: " << bad.line;
  } catch (const LevelRecordError& error) {
    EXPECT_NE(std::string(error.what()).find(bad.messagePart), std::string::npos) << error.what();
  }
}

// A std::string, because a literal such as "x1," cannot be added to a plain character pointer.
const std::string f = fen;
// Field 0 is the identifier, field 1 the FEN, and fields 2 to 4 the first move. In "4,64,0" the 64
// is thus field 3, one past the last square, 63.
INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedLevelRecord,
    testing::Values(BadRecord{"Empty", "", 0, "at least"},
                    BadRecord{"IdentifierNotANumber", "x1," + f, 0, "field 0"},
                    BadRecord{"NegativeIdentifier", "-4," + f, 0, "field 0"},
                    BadRecord{"MateInTwoOneTripleShort", "1," + f + ",4,60,0,12,20,7", 1, "needs 11"},
                    BadRecord{"MateInOneWithAPartialTriple", "1," + f + ",4,60", 0, "2 or 5"},
                    BadRecord{"SquareOffTheBoard", "1," + f + ",4,64,0", 0, "field 3"},
                    BadRecord{"FlagOutOfRange", "1," + f + ",4,60,8", 0, "field 4"},
                    BadRecord{"MoveFieldWithSpaces", "1," + f + ",4, 60,0", 0, "field 3"},
                    BadRecord{"FenWithAForeignLetter", "1,6k1/5ppp/8/8/8/8/5PPX/4R1K1 w - - 0 1", 0, "field 1"},
                    BadRecord{"FenWithoutASide", "1,6k1/5ppp/8/8/8/8/5PPP/4R1K1", 0, "field 1"},
                    BadRecord{"SideNeitherWhiteNorBlack", "1,6k1/5ppp/8/8/8/8/5PPP/4R1K1 x - - 0 1", 0, "\"w\" or \"b\""},
                    // Positions the board cannot play: the king of the side not to move could be
                    // taken, or there is none.
                    BadRecord{"KingCapturable", "1,4k3/8/8/8/8/8/8/4R1K1 w - - 0 1,4,60,0", 0, "not to move is in check"},
                    BadRecord{"NoBlackKing", "1,8/5ppp/8/8/8/8/5PPP/4R1K1 w - - 0 1", 0, "black king"},
                    BadRecord{"RankOfNineSquares", "1,6k1/5ppp/8/8/8/8/5PPP/4R1K1R w - - 0 1", 0, "9 squares"}),
    [](const testing::TestParamInfo<BadRecord>& info) { return info.param.name; });

}  // namespace
}  // namespace Chess::Game

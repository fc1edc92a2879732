/*
 * Writes small level and challenge files into a fresh assets folder, loads them through
 * LoadLevelData and LoadChallengeLevels, and compares the records kept with the lines logged. The
 * fixture diverts the platform log into a vector, so a skipped line can be checked by its file
 * name, line number and reason. A test must write its files before it calls a loader. Bad lines
 * are mixed with good ones to show that one bad record costs only itself.
 */
#include "puzzle/catalogue/catalogue_files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "support/fresh_data_folder.h"

namespace Chess::Game {
namespace {

// Five comma-separated fields: identifier 11, the FEN, then one move as start square, target
// square and flag. Squares count from a1 = 0 along the ranks, so 4 to 60 is e1 to e8.
constexpr const char* mateInOne = "11,6k1/5ppp/8/8/8/8/5PPP/4R1K1 w - - 0 1,4,60,0";
// A mate in 2 needs two solver moves and one reply, so 2 + 3 * 3 = 11 fields. Square 12 (e2) is
// empty in this FEN: the record loads only because loading does not replay the moves.
constexpr const char* mateInTwo = "22,6k1/5ppp/8/8/8/8/5PPP/4R1K1 w - - 0 1,4,60,0,12,20,7,62,54,0";

class CatalogueFilesTest : public testing::Test {
 protected:
  void SetUp() override {
    assets = TestSupport::UseFreshDataFolder() / "assets";
    // The sink captures this, so TearDown must put the previous one back before the fixture is
    // destroyed; a later log call would otherwise write into a dead vector.
    previousSink = Platform::SetLogSink([this](std::string_view line) { logged.emplace_back(line); });
  }
  void TearDown() override { Platform::SetLogSink(previousSink); }

  void Write(const std::string& relativePath, const std::string& text) {
    const auto file = assets / relativePath;
    std::filesystem::create_directories(file.parent_path());
    // Binary mode keeps "\r\n" and "\n" as the test wrote them on any platform. The temporary
    // stream closes at the end of the statement, so a loader called next reads the full text.
    std::ofstream(file, std::ios::binary) << text;
  }
  bool LoggedLineContaining(const std::string& part) const {
    for (const std::string& line : logged)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }

  std::filesystem::path assets;
  std::vector<std::string> logged;
  Platform::LogSink previousSink;
};

TEST_F(CatalogueFilesTest, GroupsLoadInOrderSkippingCommentsBlankLinesAndCarriageReturns) {
  // The first record ends in "\r\n" and the second in "\n". Both must equal mateInOne exactly, so
  // a carriage return left on the record would fail the comparison.
  Write("levels/mate_in_1.txt", std::string("# header\n") + mateInOne + "\r\n\n" + mateInOne + "\n");
  Write("levels/mate_in_2.txt", std::string(mateInTwo) + "\n");
  const LevelData data = LoadLevelData(assets);
  ASSERT_EQ(data.mates.size(), 2u);
  EXPECT_EQ(data.mates[0].levels, (std::vector<std::string>{mateInOne, mateInOne}));
  EXPECT_EQ(data.mates[1].levels, (std::vector<std::string>{mateInTwo}));
  EXPECT_TRUE(logged.empty());
}

TEST_F(CatalogueFilesTest, MalformedLineIsLoggedWithFileAndLineAndTheRestLoads) {
  // A mate-in-1 record is too short for group 2: the group decides how many moves a record needs.
  Write("levels/mate_in_1.txt", std::string(mateInOne) + "\n");
  Write("levels/mate_in_2.txt", std::string("# header\n") + mateInTwo + "\n" + mateInOne + "\n" + mateInTwo + "\n");
  const LevelData data = LoadLevelData(assets);
  ASSERT_EQ(data.mates.size(), 2u);
  EXPECT_EQ(data.mates[1].levels.size(), 2u);
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_TRUE(LoggedLineContaining("mate_in_2.txt:3: skipped: a mate in 2 needs 11 fields")) << logged[0];
}

TEST_F(CatalogueFilesTest, PositionsTheBoardCannotPlayAreLoggedAndSkipped) {
  // Black's king stands in White's rook's line with White to move: Rxe8 would take it.
  const std::string kingCapturable = "33,4k3/8/8/8/8/8/8/4R1K1 w - - 0 1";
  // The bad record stops after its FEN, which a mate in 1 may do, so only the position can be the
  // reason for skipping it.
  Write("levels/mate_in_1.txt", kingCapturable + "\n" + mateInOne + "\n");
  Write("challenges/challenges.tsv", std::string("0\t") + mateInOne + "\n0\t" + kingCapturable + "\n");
  EXPECT_EQ(LoadLevelData(assets).mates.at(0).levels, std::vector<std::string>{mateInOne});
  EXPECT_EQ(LoadChallengeLevels(assets).levels.size(), 1u);
  EXPECT_TRUE(LoggedLineContaining("mate_in_1.txt:1: skipped: field 1: the side not to move is in check"));
  // Fields are counted from 0 within the record. The FEN is therefore field 1 here too, although
  // the challenge line has a mate count and a tab in front of the record.
  EXPECT_TRUE(LoggedLineContaining("challenges.tsv:2: skipped: field 1: the side not to move is in check"));
}

TEST_F(CatalogueFilesTest, SkippedLinesAreLoggedInGroupThenLineOrder) {
  // The groups are checked on threads of their own; many bad lines in each would interleave if a
  // thread logged as it went.
  // Loading reads a record's fields, not whether its moves mate, so one more pair makes a mate in 3.
  const std::string records[] = {mateInOne, mateInTwo, std::string(mateInTwo) + ",12,20,0,52,44,0"};
  std::vector<std::string> expected;
  for (int group = 0; group < 3; group++) {
    const std::string name = CatalogueFiles::GroupFileName(group);
    std::string text;
    for (int line = 1; line <= 200; line++) {
      // Odd lines get "x," in front, so field 0 is no longer a number. Of 200 lines in a file, 100
      // are bad and 100 load, which makes 300 expected log lines over the three groups.
      text += (line % 2 ? "x," : "") + records[group] + "\n";
      if (line % 2) expected.push_back(name + ":" + std::to_string(line) + ": skipped: field 0");
    }
    Write(std::string("levels/") + name, text);
  }
  const LevelData data = LoadLevelData(assets);
  ASSERT_EQ(data.mates.size(), 3u);
  EXPECT_EQ(data.mates[2].levels, std::vector<std::string>(100, records[2]));
  // Stops the test on a wrong count, since the loop below indexes logged by the positions of
  // expected.
  ASSERT_EQ(logged.size(), expected.size());
  for (size_t i = 0; i < expected.size(); i++)
    EXPECT_NE(logged[i].find(expected[i]), std::string::npos) << "line " << i << ": " << logged[i];
}

// The place in mates tells the mate count, so a group loaded after a gap would stand at the wrong
// index.
TEST_F(CatalogueFilesTest, GroupsStopAtTheFirstMissingFile) {
  Write("levels/mate_in_1.txt", std::string(mateInOne) + "\n");
  Write("levels/mate_in_3.txt", std::string(mateInOne) + "\n");
  EXPECT_EQ(LoadLevelData(assets).mates.size(), 1u);
}

// Neither load throws when its files are absent: the results are empty and the log tells why.
TEST_F(CatalogueFilesTest, NoCatalogueAtAllIsLoggedAndEmpty) {
  EXPECT_TRUE(LoadLevelData(assets).mates.empty());
  EXPECT_TRUE(LoadChallengeLevels(assets).levels.empty());
  EXPECT_TRUE(LoggedLineContaining("no level files"));
  EXPECT_TRUE(LoggedLineContaining("cannot open"));
}

// The first column counts from 0, so 0 is a mate in 1 and 1 a mate in 2. The fen member holds the
// whole record, with identifier and moves, and not just the position.
TEST_F(CatalogueFilesTest, ChallengesCarryTheirMateCountAndWholeRecord) {
  Write("challenges/challenges.tsv", std::string("# day order\n0\t") + mateInOne + "\n1\t" + mateInTwo + "\n");
  const ChallengeLevels challenges = LoadChallengeLevels(assets);
  ASSERT_EQ(challenges.levels.size(), 2u);
  EXPECT_EQ(challenges.levels[0].mateIn, 0);
  EXPECT_EQ(challenges.levels[0].fen, mateInOne);
  EXPECT_EQ(challenges.levels[1].mateIn, 1);
  EXPECT_EQ(challenges.levels[1].fen, mateInTwo);
  EXPECT_FALSE(challenges.levels[1].isCompleted);
}

TEST_F(CatalogueFilesTest, BadChallengeLinesAreLoggedAndSkipped) {
  Write("challenges/challenges.tsv", std::string("0 ") + mateInOne + "\n" +  // no tab
                                         "x\t" + mateInOne + "\n" +          // no mate count
                                         "1\t" + mateInOne + "\n" +          // too short for a mate in 2
                                         "0\t" + mateInOne + "\n");
  const ChallengeLevels challenges = LoadChallengeLevels(assets);
  ASSERT_EQ(challenges.levels.size(), 1u);
  // Exactly one message for each of the three bad lines, and none for the good fourth one.
  EXPECT_EQ(logged.size(), 3u);
  EXPECT_TRUE(LoggedLineContaining("challenges.tsv:1: skipped: no tab"));
  EXPECT_TRUE(LoggedLineContaining("challenges.tsv:2: skipped: mateIn"));
  EXPECT_TRUE(LoggedLineContaining("challenges.tsv:3: skipped: a mate in 2 needs"));
}

}  // namespace
}  // namespace Chess::Game

// Every record the game ships, checked with our own rules core: the referee is not needed to see
// that a stored line is legal and ends in mate.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "chess/board.h"
#include "chess/fen_utility.h"
#include "chess/move_generator.h"
#include "chess/position_check.h"
#include "platform/core/assets_folder.h"
#include "puzzle/catalogue/catalogue_files.h"
#include "puzzle/catalogue/level_record.h"
#include "puzzle/catalogue/level_tags.h"
#include "puzzle/catalogue/motif_tags.h"
#include "rate_catalogue.h"
#include "shipped_records.h"
#include "source_text.h"
#include "tag_catalogue.h"

namespace Chess::Game {
namespace {

// Legality is membership in the freshly generated move list, so the whole move must match, the
// promotion piece included and not only its squares. The board is only read and comes back as it
// was.
bool IsLegal(Board& board, Move move) {
  MoveGenerator generator;
  for (const Move legal : generator.GenerateMoves(board))
    if (legal == move) return true;
  return false;
}

// No legal move alone would also be true of stalemate, so the side to move must be in check as
// well. InCheck is asked of the same generator after it has generated moves for this position, so
// the order of the two operands matters.
bool IsCheckmate(Board& board) {
  MoveGenerator generator;
  return generator.GenerateMoves(board).Empty() && generator.InCheck();
}

// Tries each legal move, asks whether the other side is then mated, and takes the move back before
// returning, so the caller's board is unchanged either way. IsCheckmate uses a generator of its
// own, which leaves the list being walked here alone.
bool HasMateInOne(Board& board) {
  MoveGenerator generator;
  for (const Move move : generator.GenerateMoves(board)) {
    board.MakeMove(move);
    const bool mate = IsCheckmate(board);
    board.UnmakeMove(move);
    if (mate) return true;
  }
  return false;
}

// What is wrong with one shipped record, or an empty text.
std::string RecordFault(const std::string& line, int mateCount) {
  // The mate count is zero-based: 0 stands for a mate in 1, 1 for a mate in 2. A record that
  // cannot be parsed is reported as a fault like the others, so one bad line does not stop the
  // check of the rest.
  LevelRecord record;
  try {
    record = ParseLevelRecord(line, mateCount);
  } catch (const LevelRecordError& error) {
    return error.what();
  }
  // The position is checked before the board loads it, because the replay below means nothing from
  // a broken position.
  if (const auto problem = FindPositionProblem(record.fen)) return "position: " + *problem;
  Board board;
  board.LoadPosition(record.fen);
  // A mate in 1 may be stored without any move, so the mate is searched for instead of read from
  // the line.
  if (mateCount == 0 && !HasMateInOne(board)) return "no mate in 1";
  // Replays the stored line in turn. For "201,8/4k3/R7/8/8/8/8/1R5K w - - 0
  // 1,1,49,0,40,56,0,52,60,0" the solver's 1-49 is legal and does not mate, the reply 52-60 is
  // legal, and then 40-56 is played and the loop ends, leaving the final position for the mate
  // check.
  for (size_t i = 0; i < record.solverMoves.size(); i++) {
    if (!IsLegal(board, record.solverMoves[i])) return "solver move " + std::to_string(i + 1) + " is illegal";
    board.MakeMove(record.solverMoves[i]);
    // No reply is stored after the last solver move, so going on would read past the end of the
    // replies.
    if (i == record.solverMoves.size() - 1) break;
    // This comes before the reply's check because a mated defender has no legal move: the fault
    // would otherwise be blamed on the reply.
    if (IsCheckmate(board)) return "solver move " + std::to_string(i + 1) + " mates too early";
    if (!IsLegal(board, record.defenderReplies[i])) return "defender reply " + std::to_string(i + 1) + " is illegal";
    board.MakeMove(record.defenderReplies[i]);
  }
  // With no stored move the board still shows the starting position, which is not expected to be
  // mate.
  if (!record.solverMoves.empty() && !IsCheckmate(board)) return "the last solver move does not mate";
  return "";
}

// Levels judge a solver move by its squares, so another promotion piece passes the judge and the
// stored reply that follows may no longer be legal.
bool PromotesBeforeTheLastMove(const std::string& line, int mateCount) {
  // The line must already have parsed: an error thrown here is not caught, so callers run
  // RecordFault first.
  const LevelRecord record = ParseLevelRecord(line, mateCount);
  // The last move is left out because no stored reply follows it. Writing i + 1 on the left also
  // keeps an empty list from wrapping the unsigned size around.
  for (size_t i = 0; i + 1 < record.solverMoves.size(); i++)
    if (record.solverMoves[i].IsPromotion()) return true;
  return false;
}

// Reduces a record to piece placement and side to move, so records that differ only in castling
// rights, en passant square or move counters count as one position. "101,6k1/5ppp/8/8/8/8/8/RR5K w
// - - 0 1,0,56,0" gives "6k1/5ppp/8/8/8/8/8/RR5K w". Without a second comma the FEN runs to the
// end of the text.
std::string PositionKey(const std::string& line) {
  const size_t fenStart = line.find(',') + 1;
  const size_t fenEnd = line.find(',', fenStart);
  std::istringstream fields(line.substr(fenStart, fenEnd - fenStart));
  std::string placement, side;
  fields >> placement >> side;
  return placement + " " + side;
}

std::string Identifier(const std::string& line) { return line.substr(0, line.find(',')); }

// Loads the levels and challenges once for the whole suite. The tests share them through static
// pointers and must only read them, or one test's result would depend on another's.
class ShippedCatalogue : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    levels = new LevelData(LoadLevelData(Platform::AssetsFolder()));
    challenges = new ChallengeLevels(LoadChallengeLevels(Platform::AssetsFolder()));
  }
  static void TearDownTestSuite() {
    delete levels;
    delete challenges;
  }
  static LevelData* levels;
  static ChallengeLevels* challenges;
};
LevelData* ShippedCatalogue::levels = nullptr;
ChallengeLevels* ShippedCatalogue::challenges = nullptr;

// The motif tags are the tagger's, from the records as shipped: a record changed, added or tagged by
// hand shows here.
TEST_F(ShippedCatalogue, TheMotifTagsAreWhatTheLinesGive) {
  // A file that cannot be opened reads as empty text here instead of raising an error, so it shows
  // up as a difference.
  std::ifstream file(Tools::TagsFilePath(Platform::AssetsFolder()));
  std::stringstream shipped;
  shipped << file.rdbuf();
  EXPECT_EQ(shipped.str(), Tools::CatalogueTagsText(Platform::AssetsFolder()))
      << "run build/release/tools/zelvar-tools tag";
}

// What a win shows: every shipped record's tags, each with its name for the player.
TEST_F(ShippedCatalogue, EveryRecordsTagsReachTheGameAndEachTagHasItsWords) {
  const Chess::Game::LevelTags tags = Chess::Game::LevelTags::Load(Platform::AssetsFolder());
  // A tag that comes back as itself counts as having no words for the player.
  for (const std::string& tag : Chess::Game::AllMotifTags()) EXPECT_NE(tags.Words(tag), tag) << "no words for " << tag;
  for (const Tools::ShippedRecord& shipped : Tools::ShippedRecords(Platform::AssetsFolder()))
    ASSERT_FALSE(tags.Of(shipped.record.identifier).empty()) << shipped.record.identifier;
}

std::string ShippedRatingsText() {
  std::ifstream file(Tools::RatingsFilePath(Platform::AssetsFolder()));
  std::stringstream shipped;
  shipped << file.rdbuf();
  return shipped.str();
}

// The first line where the two texts differ, both versions, or an empty text.
std::string FirstDifference(const std::string& shipped, const std::string& wanted) {
  std::istringstream a(shipped), b(wanted);
  std::string lineA, lineB;
  for (int line = 1;; line++) {
    // Both reads are done before either result is tested, so the two streams stay on the same line
    // number.
    const bool moreA = static_cast<bool>(std::getline(a, lineA)), moreB = static_cast<bool>(std::getline(b, lineB));
    if (!moreA && !moreB) return "";
    if (!moreA || !moreB || lineA != lineB)
      return "line " + std::to_string(line) + ": shipped \"" + lineA + "\", wanted \"" + lineB + "\"";
  }
}

// Turns a measure into one text, so a single comparison covers all three values and a failure
// prints them together.
std::string EffortText(const Tools::PuzzleEffort& effort) {
  return std::to_string(effort.proofNodes) + " nodes, " + std::to_string(effort.defences) + " defences, " + effort.keyKinds;
}

// Measuring every record again takes half a minute under the sanitizers, so here the ratings are
// checked whole against the measures stored beside them, and the measures against the solver for a
// spread of records; `zelvar-tools rate --check` measures them all.
TEST_F(ShippedCatalogue, TheRatingsAreWhatTheirMeasuresGive) {
  const std::string shipped = ShippedRatingsText();
  const std::vector<Tools::ShippedRecord> records = Tools::ShippedRecords(Platform::AssetsFolder());
  const std::vector<Tools::PuzzleEffort> stored = Tools::StoredEfforts(shipped);
  // Records and measures are paired by index from here on, so a different count has to end the
  // test.
  ASSERT_EQ(stored.size(), records.size()) << "run build/release/tools/zelvar-tools rate";
  EXPECT_EQ(FirstDifference(shipped, Tools::RatingsText(records, stored)), "") << "run build/release/tools/zelvar-tools rate";
  // Takes every twentieth record from the first: 100 records would give indices 0, 20, 40, 60 and
  // 80.
  for (size_t i = 0; i < records.size(); i += 20)
    EXPECT_EQ(EffortText(Tools::MeasureEffort(records[i].record, records[i].group)), EffortText(stored[i]))
        << records[i].record.identifier << ": run build/release/tools/zelvar-tools rate";
}

// Within a group the ratings never fall along the shipped order (easiest first), the median level
// of each group rates above the one before, and the scale is anchored at 1000 and 2000.
TEST_F(ShippedCatalogue, TheRatingsRiseWithEachGroupsOrder) {
  const std::vector<Tools::ShippedRecord> records = Tools::ShippedRecords(Platform::AssetsFolder());
  const std::vector<int> ratings = Tools::Ratings(records, Tools::StoredEfforts(ShippedRatingsText()));
  ASSERT_EQ(ratings.size(), records.size());
  std::map<int, std::vector<int>> byGroup;
  for (size_t i = 0; i < records.size(); i++) {
    // Challenges are not part of a group's easiest-first order.
    if (records[i].challenge) continue;
    std::vector<int>& group = byGroup[records[i].group];
    if (!group.empty()) {
      // The last rating stored for the group belongs to the level before this one, so this relies
      // on the records arriving in shipped order within each group.
      EXPECT_GE(ratings[i], group.back()) << "group " << records[i].group << ", level " << records[i].order;
    }
    group.push_back(ratings[i]);
  }
  ASSERT_EQ(byGroup.size(), 4u);
  std::vector<int> medians;
  // The ratings were just checked to be in rising order, so the middle element is the median
  // without sorting; for 600 levels it is index 300, the upper of the two middle ones. The map
  // yields groups in ascending order, which the next loop needs. The name levels hides the
  // fixture's pointer here.
  for (const auto& [group, levels] : byGroup) medians.push_back(levels[levels.size() / 2]);
  for (size_t g = 1; g < medians.size(); g++) EXPECT_GT(medians[g], medians[g - 1]) << "group " << g;
  EXPECT_NEAR(medians.front(), 1000, 1);
  EXPECT_NEAR(medians.back(), 2000, 1);
}

TEST_F(ShippedCatalogue, HasTheGroupsAndDaysTheGameNeeds) {
  const size_t minimum[] = {600, 600, 500, 300};
  // The loop below indexes four groups, so any other number ends the test first.
  ASSERT_EQ(levels->mates.size(), 4u);
  for (size_t g = 0; g < 4; g++) EXPECT_GE(levels->mates[g].levels.size(), minimum[g]) << "group " << g;
  EXPECT_GE(challenges->levels.size(), 730u);
  std::map<int, int> perMateCount;
  for (const Challenge_Data& challenge : challenges->levels) perMateCount[challenge.mateIn]++;
  // Asserted before the lookups below, because indexing the map would quietly add a missing count
  // as zero.
  ASSERT_EQ(perMateCount.size(), 4u) << "challenges mix mates in 1 to 4";
  EXPECT_GT(perMateCount[0], perMateCount[1]);
  EXPECT_GT(perMateCount[1], perMateCount[3]);
}

TEST_F(ShippedCatalogue, EveryLevelIsLegalAndEndsInMate) {
  for (size_t g = 0; g < levels->mates.size(); g++)
    for (const std::string& line : levels->mates[g].levels) {
      const std::string fault = RecordFault(line, static_cast<int>(g));
      EXPECT_EQ(fault, "") << "group " << g << ": " << line;
      // The promotion check parses the line again and would throw on a malformed one, so it runs
      // only on a record without faults.
      if (fault.empty()) {
        EXPECT_FALSE(PromotesBeforeTheLastMove(line, static_cast<int>(g))) << line;
      }
    }
}

TEST_F(ShippedCatalogue, EveryChallengeIsLegalAndEndsInMate) {
  // Despite its name, the fen member holds the whole record line, with identifier and moves, which
  // is why it can go through the same check as a level.
  for (const Challenge_Data& challenge : challenges->levels) EXPECT_EQ(RecordFault(challenge.fen, challenge.mateIn), "") << challenge.fen;
}

TEST_F(ShippedCatalogue, IdentifiersAndPositionsNeverRepeat) {
  std::set<std::string> identifiers, positions;
  // Levels and challenges share both sets, so a repeat between the two kinds is caught as well as
  // one within a group.
  const auto add = [&](const std::string& line) {
    EXPECT_TRUE(identifiers.insert(Identifier(line)).second) << "identifier repeated: " << line;
    EXPECT_TRUE(positions.insert(PositionKey(line)).second) << "position repeated: " << line;
  };
  for (const Mate& mate : levels->mates)
    for (const std::string& line : mate.levels) add(line);
  for (const Challenge_Data& challenge : challenges->levels) add(challenge.fen);
}

// Provenance rows by identifier: collection, authors, year, origin, change.
std::map<std::string, std::vector<std::string>> ReadProvenance() {
  std::ifstream in(Platform::AssetsFolder() / "levels" / "provenance.tsv");
  std::map<std::string, std::vector<std::string>> rows;
  std::string row;
  while (std::getline(in, row)) {
    if (row.empty() || row[0] == '#') continue;
    std::vector<std::string> cells;
    std::istringstream fields(row);
    for (std::string cell; std::getline(fields, cell, '\t');) cells.push_back(cell);
    // Splitting yields no cell for an empty last column, so short rows are padded to six cells and
    // the code that reads a row can index its columns freely.
    cells.resize(6);
    // The identifier becomes the key, which shifts the rest by one: index 0 is the collection and
    // index 4 the change. A later row with the same identifier replaces the earlier one.
    rows[cells[0]] = std::vector<std::string>(cells.begin() + 1, cells.end());
  }
  return rows;
}

TEST_F(ShippedCatalogue, EveryRecordHasItsProvenance) {
  const auto cited = ReadProvenance();
  for (const Mate& mate : levels->mates)
    for (const std::string& line : mate.levels) EXPECT_TRUE(cited.count(Identifier(line))) << line;
  for (const Challenge_Data& challenge : challenges->levels) EXPECT_TRUE(cited.count(Identifier(challenge.fen))) << challenge.fen;
}

TEST_F(ShippedCatalogue, EveryTextFileIsUtf8) {
  const std::set<std::string> textKinds = {".txt", ".tsv", ".json", ".pgn", ".csv", ".md", ".xml"};
  std::set<std::string> checked;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(Platform::AssetsFolder())) {
    if (!entry.is_regular_file() || !textKinds.count(entry.path().extension().string())) continue;
    // Binary mode keeps the bytes as stored, with no line-end translation before they are judged.
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    EXPECT_TRUE(Tools::IsUtf8(bytes.str())) << entry.path();
    checked.insert(entry.path().filename().string());
  }
  // Guards against a scan that passes because it met nothing: these files must have been among
  // those read.
  for (const char* file : {"provenance.tsv", "challenges.tsv", "mate_in_1.txt", "opening_book.txt", "ai_settings.json"})
    EXPECT_TRUE(checked.count(file)) << file << " was not checked";
}

// Positions from played games are mirrored in part, so the board is seen from Black too;
// compositions are shown as their composers set them.
TEST_F(ShippedCatalogue, AThirdOfTheGamesAreMirroredToBlackAndNoComposition) {
  const auto provenance = ReadProvenance();
  int fromGames = 0, mirrored = 0;
  const auto check = [&](const std::string& line) {
    // An identifier without provenance makes this lookup throw, which fails the test.
    const std::vector<std::string>& row = provenance.at(Identifier(line));
    const bool blackToMove = PositionKey(line).ends_with(" b");
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // change begins with the word.
    const bool isMirrored = row[4].rfind("mirrored", 0) == 0;
    if (row[0].ends_with(".olv")) {
      EXPECT_FALSE(blackToMove || isMirrored) << "a composition changed: " << line;
    }
    if (isMirrored) {
      EXPECT_TRUE(blackToMove) << line;
    }
    if (row[0].rfind("mate_in_", 0) == 0) {
      fromGames++;
      mirrored += isMirrored;
    }
  };
  for (const Mate& mate : levels->mates)
    for (const std::string& line : mate.levels) check(line);
  for (const Challenge_Data& challenge : challenges->levels) check(challenge.fen);
  // Also keeps the division below away from zero.
  ASSERT_GT(fromGames, 300);
  // The share may be off by 0.05: 200 mirrored of 600 is exact, while 150 of 600 is 0.25 and
  // fails.
  EXPECT_NEAR(static_cast<double>(mirrored) / fromGames, 1.0 / 3, 0.05) << mirrored << " of " << fromGames;
}

// A mate in 1 that a deeper puzzle's stored line passes through is met twice by the player.
TEST_F(ShippedCatalogue, MatesInOneLieOnNoDeeperLine) {
  std::set<std::string> onLines;
  // Collects the positions a deeper puzzle leaves the solver to move in after each stored reply.
  // In record 201, 1.Rb7+ Ke8 adds "4k3/1R6/R7/8/8/8/8/7K w".
  const auto walk = [&](const std::string& line, int mateCount) {
    if (mateCount == 0) return;
    const LevelRecord record = ParseLevelRecord(line, mateCount);
    Board board;
    board.LoadPosition(record.fen);
    // Counting replies instead of solver moves stops before the mating move, after which nothing
    // is left to solve.
    for (size_t i = 0; i < record.defenderReplies.size(); i++) {
      board.MakeMove(record.solverMoves[i]);
      board.MakeMove(record.defenderReplies[i]);
      // PositionKey expects a record, so a dummy identifier and comma go in front of the bare FEN.
      onLines.insert(PositionKey("0," + FenUtility::CurrentFen(board)));
    }
  };
  for (size_t g = 0; g < levels->mates.size(); g++)
    for (const std::string& line : levels->mates[g].levels) walk(line, static_cast<int>(g));
  for (const Challenge_Data& challenge : challenges->levels) walk(challenge.fen, challenge.mateIn);

  // The comparison starts only after all levels and challenges have been walked, since a mate in 1
  // may lie on a line from either.
  std::vector<std::string> repeated;
  for (const std::string& line : levels->mates[0].levels)
    if (onLines.count(PositionKey(line))) repeated.push_back(line);
  for (const Challenge_Data& challenge : challenges->levels)
    if (challenge.mateIn == 0 && onLines.count(PositionKey(challenge.fen))) repeated.push_back(challenge.fen);
  EXPECT_EQ(repeated.size(), 0u) << "first: " << (repeated.empty() ? "" : repeated.front());
}

}  // namespace
}  // namespace Chess::Game

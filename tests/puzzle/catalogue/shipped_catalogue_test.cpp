// Every record the game ships, checked with our own rules core: the referee is not needed to see
// that a stored line is legal and ends in mate.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "chess/board.h"
#include "chess/move_generator.h"
#include "chess/position_check.h"
#include "platform/core/assets_folder.h"
#include "puzzle/catalogue/catalogue_files.h"
#include "puzzle/catalogue/level_record.h"

namespace Chess::Game {
namespace {

bool IsLegal(Board& board, Move move) {
  MoveGenerator generator;
  for (const Move legal : generator.GenerateMoves(board))
    if (legal == move) return true;
  return false;
}

bool IsCheckmate(Board& board) {
  MoveGenerator generator;
  return generator.GenerateMoves(board).Empty() && generator.InCheck();
}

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
  LevelRecord record;
  try {
    record = ParseLevelRecord(line, mateCount);
  } catch (const LevelRecordError& error) {
    return error.what();
  }
  if (const auto problem = FindPositionProblem(record.fen)) return "position: " + *problem;
  Board board;
  board.LoadPosition(record.fen);
  if (mateCount == 0 && !HasMateInOne(board)) return "no mate in 1";
  for (size_t i = 0; i < record.solverMoves.size(); i++) {
    if (!IsLegal(board, record.solverMoves[i])) return "solver move " + std::to_string(i + 1) + " is illegal";
    board.MakeMove(record.solverMoves[i]);
    if (i == record.solverMoves.size() - 1) break;
    if (IsCheckmate(board)) return "solver move " + std::to_string(i + 1) + " mates too early";
    if (!IsLegal(board, record.defenderReplies[i])) return "defender reply " + std::to_string(i + 1) + " is illegal";
    board.MakeMove(record.defenderReplies[i]);
  }
  if (!record.solverMoves.empty() && !IsCheckmate(board)) return "the last solver move does not mate";
  return "";
}

// Levels judge a solver move by its squares, so another promotion piece passes the judge and the
// stored reply that follows may no longer be legal.
bool PromotesBeforeTheLastMove(const std::string& line, int mateCount) {
  const LevelRecord record = ParseLevelRecord(line, mateCount);
  for (size_t i = 0; i + 1 < record.solverMoves.size(); i++)
    if (record.solverMoves[i].IsPromotion()) return true;
  return false;
}

std::string PositionKey(const std::string& line) {
  const size_t fenStart = line.find(',') + 1;
  const size_t fenEnd = line.find(',', fenStart);
  std::istringstream fields(line.substr(fenStart, fenEnd - fenStart));
  std::string placement, side;
  fields >> placement >> side;
  return placement + " " + side;
}

std::string Identifier(const std::string& line) { return line.substr(0, line.find(',')); }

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

TEST_F(ShippedCatalogue, HasTheGroupsAndDaysTheGameNeeds) {
  const size_t minimum[] = {600, 600, 500, 300};
  ASSERT_EQ(levels->mates.size(), 4u);
  for (size_t g = 0; g < 4; g++) EXPECT_GE(levels->mates[g].levels.size(), minimum[g]) << "group " << g;
  EXPECT_GE(challenges->levels.size(), 730u);
  std::map<int, int> perMateCount;
  for (const Challenge_Data& challenge : challenges->levels) perMateCount[challenge.mateIn]++;
  ASSERT_EQ(perMateCount.size(), 4u) << "challenges mix mates in 1 to 4";
  EXPECT_GT(perMateCount[0], perMateCount[1]);
  EXPECT_GT(perMateCount[1], perMateCount[3]);
}

TEST_F(ShippedCatalogue, EveryLevelIsLegalAndEndsInMate) {
  for (size_t g = 0; g < levels->mates.size(); g++)
    for (const std::string& line : levels->mates[g].levels) {
      const std::string fault = RecordFault(line, static_cast<int>(g));
      EXPECT_EQ(fault, "") << "group " << g << ": " << line;
      if (fault.empty()) {
        EXPECT_FALSE(PromotesBeforeTheLastMove(line, static_cast<int>(g))) << line;
      }
    }
}

TEST_F(ShippedCatalogue, EveryChallengeIsLegalAndEndsInMate) {
  for (const Challenge_Data& challenge : challenges->levels) EXPECT_EQ(RecordFault(challenge.fen, challenge.mateIn), "") << challenge.fen;
}

TEST_F(ShippedCatalogue, IdentifiersAndPositionsNeverRepeat) {
  std::set<std::string> identifiers, positions;
  const auto add = [&](const std::string& line) {
    EXPECT_TRUE(identifiers.insert(Identifier(line)).second) << "identifier repeated: " << line;
    EXPECT_TRUE(positions.insert(PositionKey(line)).second) << "position repeated: " << line;
  };
  for (const Mate& mate : levels->mates)
    for (const std::string& line : mate.levels) add(line);
  for (const Challenge_Data& challenge : challenges->levels) add(challenge.fen);
}

TEST_F(ShippedCatalogue, EveryRecordHasItsProvenance) {
  std::ifstream in(Platform::AssetsFolder() / "levels" / "provenance.tsv");
  std::set<std::string> cited;
  std::string row;
  while (std::getline(in, row))
    if (!row.empty() && row[0] != '#') cited.insert(row.substr(0, row.find('\t')));
  for (const Mate& mate : levels->mates)
    for (const std::string& line : mate.levels) EXPECT_TRUE(cited.count(Identifier(line))) << line;
  for (const Challenge_Data& challenge : challenges->levels) EXPECT_TRUE(cited.count(Identifier(challenge.fen))) << challenge.fen;
}

}  // namespace
}  // namespace Chess::Game

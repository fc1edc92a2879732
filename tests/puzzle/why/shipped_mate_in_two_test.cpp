#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>

#include "chess/fen_utility.h"
#include "chess/move_generator.h"
#include "chess/pgn_creator.h"
#include "platform/core/assets_folder.h"
#include "puzzle/catalogue/catalogue_files.h"
#include "puzzle/catalogue/level_record.h"
#include "puzzle/why/wrong_move_explanation.h"
#include "why_test_moves.h"

namespace Chess::Game {
namespace {

using Kind = WrongMoveExplanation::Kind;

// ZELVAR_WHY_SEED replays a failing draw; otherwise each run draws other records.
unsigned Seed() {
  if (const char* text = std::getenv("ZELVAR_WHY_SEED")) return static_cast<unsigned>(std::stoul(text));
  return std::random_device{}();
}

bool SameSquares(Move a, Move b) { return a.StartSquare() == b.StartSquare() && a.TargetSquare() == b.TargetSquare(); }

// Shipped mates in 2, a first move the game judges wrong (other squares than the stored key): the
// reply is legal there, and where the line says no mate in 1 is left, brute force over the rules
// core finds none after it; where it says a mate is still there, one is.
TEST(ShippedMateInTwo, TheReplyToAWrongFirstMoveLeavesNoMateInOne) {
  const unsigned seed = Seed();
  SCOPED_TRACE("ZELVAR_WHY_SEED=" + std::to_string(seed));
  std::mt19937 random(seed);
  const LevelData catalogue = LoadLevelData(Platform::AssetsFolder());
  const auto& levels = catalogue.mates.at(1).levels;
  ASSERT_GT(levels.size(), 100u);

  int refuted = 0;
  for (int sample = 0; sample < 40; ++sample) {
    const std::string& line = levels[std::uniform_int_distribution<size_t>(0, levels.size() - 1)(random)];
    const LevelRecord record = ParseLevelRecord(line, 1);
    SCOPED_TRACE(line);
    Board board;
    board.LoadPosition(record.fen);
    MoveGenerator generator;
    std::vector<Move> wrongMoves;
    for (const Move move : generator.GenerateMoves(board))
      if (!SameSquares(move, record.solverMoves.at(0))) wrongMoves.push_back(move);
    if (wrongMoves.empty()) continue;
    const Move wrong = wrongMoves[std::uniform_int_distribution<size_t>(0, wrongMoves.size() - 1)(random)];

    MateSolver solver;
    const WrongMoveExplanation explanation = ExplainWrongMove({record.fen, wrong, 1, Move::InvalidMove()}, solver);
    const std::string wrongSan = PGNCreator::NotationFromMove(board, wrong);
    board.MakeMove(wrong);
    MoveGenerator replies;
    const MoveList legalReplies = replies.GenerateMoves(board);
    if (legalReplies.Empty()) {
      EXPECT_EQ(explanation.kind, replies.InCheck() ? Kind::Mates : Kind::Stalemates);
      continue;
    }
    ASSERT_NE(std::find(legalReplies.begin(), legalReplies.end(), explanation.reply), legalReplies.end())
        << explanation.text;
    const std::string replySan = PGNCreator::NotationFromMove(board, explanation.reply);
    board.MakeMove(explanation.reply);
    const std::string after = "After " + wrongSan + ", " + replySan + ": ";
    if (explanation.kind == Kind::NoMateLeft) {
      EXPECT_FALSE(WhyTest::HasMateInOne(board)) << explanation.text;
      EXPECT_EQ(explanation.text, after + "no mate in 1 is left");
      ++refuted;
    } else {
      ASSERT_EQ(explanation.kind, Kind::MateStillThere) << explanation.text;
      EXPECT_TRUE(WhyTest::HasMateInOne(board)) << explanation.text;
      EXPECT_EQ(explanation.text, after + "mate in 1 is still there, off this puzzle's line");
    }
  }
  // Shipped keys are unique, so nearly every wrong first move has a refutation.
  EXPECT_GT(refuted, 30);
}

}  // namespace
}  // namespace Chess::Game

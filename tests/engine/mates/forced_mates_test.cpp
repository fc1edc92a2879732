#include "forced_mates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "chess/board.h"
#include "chess/long_algebraic.h"
#include "engine/search.h"
#include "support/log_capture.h"

namespace ForcedMates {
void PrintTo(const ForcedMate& mate, std::ostream* out) { *out << mate.fen; }
}  // namespace ForcedMates

namespace {

using ForcedMates::ForcedMate;

// Per mate distance, this many positions of each side to move, spread evenly over the file, so the
// subset mixes composed problems with positions from games. A mate in four costs a full-width
// search of eight plies; only the sparsest of them keep the sanitizer runs short, and the mates in
// five (ten plies) are left to the mate solver's tests. The whole file is the benchmark's.
struct Share {
  size_t whiteToMove;
  size_t blackToMove;
};
constexpr Share shortMateShare{8, 2};
constexpr Share mateInFourShare{6, 2};

int PieceCount(const ForcedMate& mate) {
  const std::string placement = mate.fen.substr(0, mate.fen.find(' '));
  return static_cast<int>(
      std::count_if(placement.begin(), placement.end(), [](unsigned char c) { return std::isalpha(c) != 0; }));
}

std::vector<ForcedMate> Subset() {
  std::map<std::pair<int, bool>, std::vector<ForcedMate>> groups;
  for (ForcedMate& mate : ForcedMates::Read(ZELVAR_FORCED_MATES_FILE)) {
    if (mate.mateInMoves > 4) continue;
    const bool whiteToMove = mate.fen.find(" w ") != std::string::npos;
    groups[{mate.mateInMoves, whiteToMove}].push_back(std::move(mate));
  }
  std::vector<ForcedMate> subset;
  for (auto& [group, mates] : groups) {
    const auto [distance, whiteToMove] = group;
    const Share share = distance < 4 ? shortMateShare : mateInFourShare;
    if (distance == 4) {
      std::stable_sort(mates.begin(), mates.end(),
                       [](const ForcedMate& a, const ForcedMate& b) { return PieceCount(a) < PieceCount(b); });
    }
    const size_t wanted = std::min(whiteToMove ? share.whiteToMove : share.blackToMove, mates.size());
    for (size_t i = 0; i < wanted; i++) subset.push_back(mates[distance < 4 ? i * mates.size() / wanted : i]);
  }
  return subset;
}

struct Iteration {
  int depth;
  int eval;
  std::string move;
};

std::string Describe(const std::vector<Iteration>& iterations) {
  std::ostringstream text;
  for (const Iteration& iteration : iterations) {
    text << "\n  depth " << iteration.depth << ": " << iteration.move << " " << iteration.eval;
  }
  return text.str();
}

class ForcedMateTest : public testing::TestWithParam<ForcedMate> {};

// A mate in N first shows at iteration 2N (the mated position needs a ply of depth left, since
// quiescence sees no mates), scores 100000 - (2N - 1), and ends the iterations there.
TEST_P(ForcedMateTest, SearchReportsTheMateAtDepthTwiceNAndPlaysAMatingMove) {
  const ForcedMate& mate = GetParam();
  const int matePlies = 2 * mate.mateInMoves;
  Chess::Board board;
  board.LoadPosition(mate.fen);
  const Chess::AISettings settings = ForcedMates::MateSearchSettings(mate.mateInMoves);

  Chess::Search search(board, settings);
  std::vector<Iteration> iterations;
  search.onIterationComplete.Add([&] {
    iterations.push_back({search.currentIterativeSearchDepth, search.bestEval, Chess::ToLongAlgebraic(search.bestMove)});
  });
  const LogCapture log;
  search.StartSearch();

  const std::string played = Chess::ToLongAlgebraic(search.bestMove);
  SCOPED_TRACE(mate.fen + " (" + mate.source + "), mate in " + std::to_string(mate.mateInMoves) +
               ", mating moves: " + testing::PrintToString(mate.matingMoves) + "; iterations:" + Describe(iterations));
  ASSERT_FALSE(iterations.empty());
  EXPECT_EQ(iterations.back().depth, matePlies);
  for (const Iteration& iteration : iterations) {
    if (iteration.depth < matePlies) {
      EXPECT_FALSE(Chess::IsMateScore(iteration.eval)) << "at depth " << iteration.depth;
    }
  }
  EXPECT_EQ(search.bestEval, Chess::immediateMateScore - (matePlies - 1));
  EXPECT_TRUE(std::find(mate.matingMoves.begin(), mate.matingMoves.end(), played) != mate.matingMoves.end())
      << "played " << played;
  const std::string side = board.WhiteToMove ? "White" : "Black";
  const std::string announcement =
      side + " can mate in " + std::to_string(mate.mateInMoves) + (mate.mateInMoves > 1 ? " moves" : " move");
  EXPECT_TRUE(std::find(log.Lines().begin(), log.Lines().end(), announcement) != log.Lines().end())
      << testing::PrintToString(log.Lines());
}

// The whole file, against this code's own rules: a listed move that is not legal here would mean the
// two move generators disagree, or that the file's notation does not match ours.
TEST(ForcedMatesFileTest, EveryListedMatingMoveIsLegalInItsPosition) {
  const std::vector<ForcedMate> mates = ForcedMates::Read(ZELVAR_FORCED_MATES_FILE);
  EXPECT_GE(mates.size(), 150u);
  for (const ForcedMate& mate : mates) {
    Chess::Board board;
    board.LoadPosition(mate.fen);
    EXPECT_FALSE(mate.matingMoves.empty()) << mate.fen;
    for (const std::string& move : mate.matingMoves) {
      EXPECT_FALSE(Chess::FromLongAlgebraic(board, move).IsInvalid()) << mate.fen << ": " << move;
    }
  }
}

std::string PositionName(const testing::TestParamInfo<ForcedMate>& info) {
  const bool whiteToMove = info.param.fen.find(" w ") != std::string::npos;
  return "MateIn" + std::to_string(info.param.mateInMoves) + (whiteToMove ? "White" : "Black") + "_" +
         std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(ConfirmedByReferenceEngine, ForcedMateTest, testing::ValuesIn(Subset()), PositionName);

}  // namespace

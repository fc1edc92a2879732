#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>
#include <vector>

#include "engine/ai_settings_file.h"
#include "engine/search.h"

namespace Chess {
namespace {

// Every black move loses: Black is a queen down from the start.
constexpr const char* queenDown = "rnb1kbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR b KQkq - 0 1";

class SearchAbortTest : public testing::Test {
 protected:
  SearchAbortTest() { ApplyShippedAISettings(settings); }

  Board board;
  AISettings settings;
};

TEST_F(SearchAbortTest, EndSearchFromAnotherThreadReportsTheLastCompletedIteration) {
  board.LoadPosition(queenDown);
  settings.endlessSearchMode = true;
  Search search(board, settings);
  std::vector<Move> iterations;
  std::vector<Move> completed;
  std::promise<void> firstIteration;
  search.onIterationComplete.Add([&] {
    iterations.push_back(search.bestMove);
    if (iterations.size() == 1) firstIteration.set_value();
  });
  search.onSearchComplete.Add([&](Move move) { completed.push_back(move); });

  std::thread worker([&] { search.StartSearch(); });
  firstIteration.get_future().wait();
  search.EndSearch();
  worker.join();

  ASSERT_FALSE(iterations.empty());
  EXPECT_EQ(search.currentIterativeSearchDepth, static_cast<int>(iterations.size()));
  EXPECT_EQ(search.bestMove, iterations.back());
  EXPECT_EQ(completed, std::vector<Move>{iterations.back()});
}

TEST_F(SearchAbortTest, SingleSearchEndedMidwayKeepsItsRootResultAndStoresNothingAfterTheAbort) {
  board.LoadPosition(queenDown);
  settings.useIterativeDeepening = false;
  settings.depth = 7;
  Search search(board, settings);

  std::thread worker([&] { search.StartSearch(); });
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  search.EndSearch();
  worker.join();

  // Root moves reached after the abort would score 0 and displace the losing best move.
  if (!search.bestMove.IsInvalid()) {
    EXPECT_LT(search.bestEval, -500);
  }

  // Had the interrupted root stored its result, this shallow search would take it from the table.
  settings.depth = 1;
  search.StartSearch();
  EXPECT_GT(search.numNodes, 0);
  EXPECT_LT(search.bestEval, -500);
}

}  // namespace
}  // namespace Chess

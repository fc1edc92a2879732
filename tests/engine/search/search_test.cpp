/*
 * Runs whole searches on small positions and checks the best move, score, depth reached, counters,
 * diagnostics and log lines. The fixture connects one search to a board and settings that tests
 * change between runs, and its listeners record the score of each finished iteration and the move
 * reported at the end. The transposition table survives from one search to the next, so tests that
 * count nodes on a repeated position have to clear it or expect stored results.
 */
#include "engine/search.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chess/board_representation.h"
#include "chess/zobrist.h"
#include "engine/ai_settings_file.h"
#include "platform/core/log.h"

namespace Chess {
namespace {

using BR = BoardRepresentation;

class SearchTest : public testing::Test {
 protected:
  SearchTest() {
    // The first load of a process may log the creation of the random-number file: get it done
    // before any test reads the log.
    board.LoadStartPosition();
    // Applied after the search was constructed and still effective, because the search works on
    // this same settings object. Tests rely on that when they change a field between two runs.
    ApplyShippedAISettings(settings);
    search.onIterationComplete.Add([this] { iterationEvals.push_back(search.bestEval); });
    search.onSearchComplete.Add([this](Move move) { completedWith.push_back(move); });
  }

  // Iterative deepening with a depth cap, so a search that misses its stop cannot run forever.
  void SearchToDepth(const std::string& fen, int maxDepth) {
    // The cap and the loaded position stay in place afterwards, so a test can call StartSearch
    // again to repeat the same search.
    board.LoadPosition(fen);
    settings.useFixedDepthSearch = true;
    settings.depth = maxDepth;
    search.StartSearch();
  }

  // The board and settings must be declared before the search, which is constructed from them.
  Board board;
  AISettings settings;
  Search search{board, settings};
  std::vector<int> iterationEvals;
  std::vector<Move> completedWith;
};

TEST_F(SearchTest, ForcedMateIsFirstReportedAtDepthTwiceTheMovesAndStopsThere) {
  struct Case {
    const char* fen;
    int mateInMoves;
    Move matingMove;
  };
  const Case cases[] = {
      {"6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1", 1, Move(BR::d1, BR::d8)},
      {"3r2k1/5ppp/8/8/8/8/5PPP/6K1 b - - 0 1", 1, Move(BR::d8, BR::d1)},
      {"5r1k/6pp/7N/8/8/1Q6/8/6K1 w - - 0 1", 2, Move(BR::b3, BR::g8)},
      {"6k1/8/1q6/8/8/7n/6PP/5R1K b - - 0 1", 2, Move(BR::b6, BR::g1)},
      {"r2qkb1r/pp2nppp/3p4/2pNN1B1/2BnP3/3P4/PPP2PPP/R2bK2R w KQkq - 1 10", 2, Move(BR::d5, BR::f6)},
      {"r5rk/5p1p/5R2/4B3/8/8/7P/7K w - - 0 1", 3, Move(BR::f6, BR::a6)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fen);
    // The listener appends across all cases, so the size check below needs an empty vector for
    // each one.
    iterationEvals.clear();
    const int matingDepth = 2 * c.mateInMoves;
    // The cap leaves two spare iterations, so stopping at the mating depth is the search's own
    // decision. A mate in 2 has a cap of 6 and must stop at 4.
    SearchToDepth(c.fen, matingDepth + 2);
    EXPECT_EQ(search.currentIterativeSearchDepth, matingDepth);
    // The score drops by one for each ply to the mating move: a mate in 2 falls on ply 3 and gives
    // 99997.
    EXPECT_EQ(search.bestEval, 100000 - (matingDepth - 1));
    EXPECT_EQ(search.bestMove, c.matingMove) << search.bestMove.Name();
    // There is one entry per depth, starting at 1. A mate in 2 leaves four entries, and index 2
    // holds the score of depth 3.
    ASSERT_EQ(iterationEvals.size(), static_cast<size_t>(matingDepth));
    // Quiescence cannot see mate, so the iteration one ply short does not find it.
    EXPECT_FALSE(IsMateScore(iterationEvals[static_cast<size_t>(matingDepth - 2)]));
  }
}

TEST_F(SearchTest, EndlessModeSearchesOnPastTheFirstMate) {
  settings.endlessSearchMode = true;
  SearchToDepth("5r1k/6pp/7N/8/8/1Q6/8/6K1 w - - 0 1", 6);
  // The mate is already found at depth 4, but endless mode continues to the cap. The score stays
  // 99997 because it depends on the distance to mate, not on the search depth.
  EXPECT_EQ(search.currentIterativeSearchDepth, 6);
  EXPECT_EQ(search.bestEval, 100000 - 3);
  EXPECT_EQ(search.bestMove, Move(BR::b3, BR::g8));
}

TEST_F(SearchTest, MateScoreBoundaryIsOnePointBeyond99000) {
  EXPECT_FALSE(IsMateScore(99000));
  EXPECT_FALSE(IsMateScore(-99000));
  EXPECT_TRUE(IsMateScore(99001));
  EXPECT_TRUE(IsMateScore(-99001));
  // The sign is ignored, so a score for the side being mated gives the same distance: 100000 -
  // 99996 = 4.
  EXPECT_EQ(NumPlyToMateFromScore(-(100000 - 4)), 4);
}

TEST_F(SearchTest, SummaryLinesAnnounceTheMateAndTheCounts) {
  // The first board load of a process may log the creation of the random-number file.
  Zobrist::EnsureInitialised();
  std::vector<std::string> logged;
  // The lambda writes to a local vector, so the previous sink is put back at the end of the test.
  const Platform::LogSink previous = Platform::SetLogSink([&](std::string_view line) { logged.emplace_back(line); });
  settings.useThreading = false;
  struct Case {
    const char* fen;
    const char* announcement;
  };
  const Case cases[] = {
      {"5r1k/6pp/7N/8/8/1Q6/8/6K1 w - - 0 1", "White can mate in 2 moves"},
      {"3r2k1/5ppp/8/8/8/8/5PPP/6K1 b - - 0 1", "Black can mate in 1 move"},
  };
  for (const Case& c : cases) {
    logged.clear();
    SearchToDepth(c.fen, 6);
    ASSERT_EQ(logged.size(), 3u);
    EXPECT_EQ(logged[0], c.announcement);
    const std::string best = "Best move: " + search.bestMove.Name() + " Eval: " + std::to_string(search.bestEval) +
                             " Search time: ";
    // Only the text up to the search time is compared, since the time differs from run to run.
    EXPECT_EQ(logged[1].substr(0, best.size()), best);
    EXPECT_EQ(logged[2], "Num nodes: " + std::to_string(search.numNodes) + " num Qnodes: " +
                             std::to_string(search.numQNodes) + " num cutoffs: " + std::to_string(search.numCutoffs) +
                             " num TThits " + std::to_string(search.numTranspositions));
  }

  // Without a mate there is no announcement; a threaded search logs nothing.
  logged.clear();
  SearchToDepth("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 2);
  EXPECT_EQ(logged.size(), 2u);
  settings.useThreading = true;
  logged.clear();
  SearchToDepth("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 2);
  EXPECT_TRUE(logged.empty());
  Platform::SetLogSink(previous);
}

TEST_F(SearchTest, ReturningToAGamePositionScoresAsADrawInsideTheTree) {
  // Black is a queen down. The game went Qd1-d2 Kh8-g8 Qd2-d1 Kg8-h8 Qd1-d2, so Kg8 now returns to
  // a position of the game, and only that move escapes the lost score.
  board.LoadPosition("7k/8/8/8/8/8/8/K2Q4 w - - 0 1");
  // The moves are played on the board instead of loading the final position, because only then
  // does the board know the earlier positions that make Kg8 a repetition.
  for (const Move move : {Move(BR::d1, BR::d2), Move(BR::h8, BR::g8), Move(BR::d2, BR::d1), Move(BR::g8, BR::h8),
                          Move(BR::d1, BR::d2)})
    board.MakeMove(move);
  settings.useFixedDepthSearch = true;
  settings.depth = 3;
  search.StartSearch();
  // The root itself repeats the game too, and is still searched.
  EXPECT_EQ(search.bestMove, Move(BR::h8, BR::g8));
  EXPECT_EQ(search.bestEval, 0);

  Board fresh;
  // The same placement and side to move, but with no game behind it. The lost score here shows
  // that the 0 above comes from the history and not from the position.
  fresh.LoadPosition("7k/8/8/8/8/8/3Q4/K7 b - - 0 1");
  Search withoutHistory(fresh, settings);
  withoutHistory.StartSearch();
  EXPECT_LT(withoutHistory.bestEval, -800);
}

TEST_F(SearchTest, RootFoundInTheTableReturnsTheStoredMoveAtOnce) {
  SearchToDepth("r1bqkbnr/pppp1ppp/2n5/1B2p3/4P3/5N2/PPPP1PPP/RNBQK2R b KQkq - 3 3", 4);
  const Move first = search.bestMove;
  const int firstEval = search.bestEval;
  search.StartSearch();
  // The counters start afresh with each search. All four iterations take the root from the table,
  // which gives four hits and no nodes.
  EXPECT_EQ(search.numNodes, 0);
  EXPECT_EQ(search.numTranspositions, 4);
  EXPECT_EQ(search.bestMove, first);
  EXPECT_EQ(search.bestEval, firstEval);

  // With the table emptied first, the same search has to visit nodes again and must arrive at the
  // same move.
  settings.clearTTEachMove = true;
  search.StartSearch();
  EXPECT_GT(search.numNodes, 0);
  EXPECT_EQ(search.bestMove, first);
}

TEST_F(SearchTest, AmongEqualScoresTheFirstOrderedMoveWins) {
  // Nb1-c3 and Ng1-f3 score the same; the b1 knight is generated first.
  SearchToDepth("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 1);
  EXPECT_EQ(search.bestMove, Move(BR::b1, BR::c3));
}

TEST_F(SearchTest, PositionWithoutMovesReportsTheInvalidMoveAtOnce) {
  // Unbounded iterative deepening on a mated or stalemated position would otherwise spin forever.
  settings.useFixedDepthSearch = false;
  // The first position is checkmate and the second stalemate. Both report a score of 0, so the
  // score alone does not tell a caller which one it was.
  for (const char* fen : {"R5k1/5ppp/8/8/8/8/5PPP/6K1 b - - 0 1", "7k/5Q2/6K1/8/8/8/8/8 b - - 0 1"}) {
    completedWith.clear();
    board.LoadPosition(fen);
    search.StartSearch();
    EXPECT_TRUE(search.bestMove.IsInvalid());
    EXPECT_EQ(search.bestEval, 0);
    // Completion is still signalled exactly once, so a listener waiting for a move gets an answer
    // even when there is none to play.
    EXPECT_EQ(completedWith, std::vector<Move>{Move::InvalidMove()});
  }
}

TEST_F(SearchTest, FixedDepthsBelowOneReportTheInvalidMove) {
  SearchToDepth("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 0);
  EXPECT_TRUE(search.bestMove.IsInvalid());
  EXPECT_EQ(search.bestEval, 0);
  // No iteration ran, so the completed depth stays at zero.
  EXPECT_EQ(search.Diagnostics()->lastCompletedDepth, 0);
}

TEST_F(SearchTest, SingleSearchWithoutIterativeDeepening) {
  settings.useIterativeDeepening = false;
  for (const int depth : {-1, 0}) {
    settings.depth = depth;
    board.LoadPosition("6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1");
    search.StartSearch();
    EXPECT_TRUE(search.bestMove.IsInvalid()) << depth;
  }
  // The board still holds the mate-in-one position from the loop's last pass, so this search needs
  // no new load.
  settings.depth = 4;
  search.StartSearch();
  EXPECT_EQ(search.bestMove, Move(BR::d1, BR::d8));
  EXPECT_EQ(search.bestEval, 100000 - 1);
  // The iteration listener fires only under iterative deepening; a single search reports through
  // its completion alone.
  EXPECT_TRUE(iterationEvals.empty());
}

TEST_F(SearchTest, SearchesOnlyThePromotionsTheSettingsAsk) {
  // Depth 1 counts the root moves: three king moves plus one per promotion piece.
  settings.clearTTEachMove = true;
  struct Case {
    MoveGenerator::PromotionMode mode;
    int rootMoves;
  };
  // The expected counts are 3 + 4 = 7 for all pieces, 3 + 1 = 4 for the queen alone and 3 + 2 = 5
  // for queen and knight.
  for (const Case& c : {Case{MoveGenerator::PromotionMode::All, 7}, Case{MoveGenerator::PromotionMode::QueenOnly, 4},
                        Case{MoveGenerator::PromotionMode::QueenAndKnight, 5}}) {
    settings.promotionsToSearch = c.mode;
    SearchToDepth("7k/3P4/8/8/8/8/8/K7 w - - 0 1", 1);
    EXPECT_EQ(search.numNodes, c.rootMoves);
  }
}

TEST_F(SearchTest, DiagnosticsDescribeTheLastCompletedIteration) {
  const std::shared_ptr<SearchDiagnostics> before = search.Diagnostics();
  SearchToDepth("5r1k/6pp/7N/8/8/1Q6/8/6K1 w - - 0 1", 6);
  const std::shared_ptr<SearchDiagnostics> diagnostics = search.Diagnostics();
  // Compares pointers: a search installs a new diagnostics object, so one obtained earlier is not
  // the object that describes this search.
  EXPECT_NE(diagnostics, before);
  // The cap was 6, but the mate in 2 ends the iterations at depth 4.
  EXPECT_EQ(diagnostics->lastCompletedDepth, 4);
  EXPECT_EQ(diagnostics->move, "b3-g8");
  EXPECT_EQ(diagnostics->moveVal, "Qg8+");
  EXPECT_EQ(diagnostics->eval, 100000 - 3);
  EXPECT_GT(diagnostics->numPositionsEvaluated, 0);
  EXPECT_FALSE(diagnostics->isBook);
}

TEST_F(SearchTest, AbortRequestedWhileIdleIsClearedByTheNextSearch) {
  // If this request stayed pending, the search below would be cut short before finding the mate.
  search.EndSearch();
  SearchToDepth("6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1", 4);
  EXPECT_EQ(search.bestMove, Move(BR::d1, BR::d8));
}

TEST_F(SearchTest, AbortKeepsTheLastCompletedIteration) {
  std::vector<Move> reported;
  search.onIterationComplete.Add([&] {
    reported.push_back(search.bestMove);
    // The request is made from inside the listener, when depth 3 is already complete. Its result
    // must therefore survive, and the cap of 8 is never reached.
    if (search.currentIterativeSearchDepth == 3) search.EndSearch();
  });
  SearchToDepth("r1bqkbnr/pppp1ppp/2n5/1B2p3/4P3/5N2/PPPP1PPP/RNBQK2R b KQkq - 3 3", 8);
  EXPECT_EQ(search.currentIterativeSearchDepth, 3);
  ASSERT_EQ(reported.size(), 3u);
  EXPECT_EQ(search.bestMove, reported.back());
  // The completion listener runs once, even after an abort, and receives the move of the last
  // finished iteration.
  EXPECT_EQ(completedWith, std::vector<Move>{reported.back()});
  EXPECT_EQ(search.Diagnostics()->lastCompletedDepth, 3);
}

}  // namespace
}  // namespace Chess

/*
 * Runs computer players against real threads and real time, and records the moves they hand on. A
 * test starts a turn with NotifyTurnToMove, then calls Update repeatedly, since a finished search,
 * a delayed book move or a stored move reaches the listener from there. Settings are shared by
 * reference, so a test can change the mode between turns, and one abort request reaches every
 * player using them. The tests also cover ending, replacing and destroying a player while work is
 * under way.
 */
#include "players/ai_player.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "chess/fen_utility.h"
#include "player_test_support.h"

namespace Chess::Game {
namespace {

using namespace Testing;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// One computer player on its own board, with every move it hands on recorded.
struct ComputerSide {
  ComputerSide(const std::string& fen, AISettings& settings) : board(BoardAt(fen)), player(board, settings) {
    // The listener keeps a pointer to this object, so a ComputerSide must stay where it was built.
    // Noting the thread lets a test check where the move was handed on.
    player.onMoveChosen.Add([this](Move move) {
      chosen.push_back(move);
      chosenOn = std::this_thread::get_id();
    });
  }

  bool UpdateUntilMove() {
    return StepUntil([this] { player.Update(); }, [this] { return !chosen.empty(); });
  }
  void UpdateFor(std::chrono::milliseconds duration) { StepFor([this] { player.Update(); }, duration); }

  // Declared before the player, which is constructed with a reference to it.
  Board board;
  AIPlayer player;
  std::vector<Move> chosen;
  std::thread::id chosenOn;
};

const std::string startFen(FenUtility::startFen);

TEST(AIPlayer, StoredMoveIsHandedOnOnceAtTheNextUpdate) {
  AISettings settings = ThreadedSearchSettings();
  settings.searchTimeMillis = 1;
  ComputerSide side(startFen, settings);
  // Squares count from a1 along the ranks, so 12 is e2 and 28 is e4.
  const Move reply(12, 28);

  // The argument true announces that the move will come from outside, so no search is started for
  // this turn.
  side.player.NotifyTurnToMove(true);
  side.player.SetCustomMove(reply);
  side.UpdateFor(20ms);  // long past the time limit of a search, had one been started

  // Exactly one element rules out both a repeated hand-over on later updates and a move from a
  // search.
  EXPECT_THAT(side.chosen, ElementsAre(reply));
}

TEST(AIPlayer, ThreadedSearchHandsItsMoveOverOnTheMainThread) {
  AISettings settings = ThreadedSearchSettings();
  ComputerSide side(mateInOneFen, settings);

  side.player.NotifyTurnToMove(false);
  ASSERT_TRUE(side.UpdateUntilMove());

  EXPECT_THAT(side.chosen, ElementsAre(mateInOneMove));
  // The search ran on a worker, yet the listener was called on the thread that calls Update, so
  // listeners need no locking of their own.
  EXPECT_EQ(side.chosenOn, std::this_thread::get_id());
  ASSERT_NE(settings.diagnostics, nullptr);
  EXPECT_FALSE(settings.diagnostics->isBook);
  EXPECT_EQ(settings.diagnostics->moveVal, "Ra8#");
  // Further updates must not hand the same move on a second time.
  side.UpdateFor(5ms);
  EXPECT_EQ(side.chosen.size(), 1u);
}

TEST(AIPlayer, SynchronousSearchHasTheMoveReadyForTheFirstUpdate) {
  AISettings settings = ThreadedSearchSettings();
  settings.useThreading = false;
  ComputerSide side(mateInOneFen, settings);

  side.player.NotifyTurnToMove(false);
  // Without threading the search is finished when NotifyTurnToMove returns, so a single Update is
  // enough and no waiting loop is used.
  side.player.Update();

  EXPECT_THAT(side.chosen, ElementsAre(mateInOneMove));
}

TEST(AIPlayer, TimeOutEndsASearchThatWouldNeverStop) {
  AISettings settings = ThreadedSearchSettings();
  settings.searchTimeMillis = 30;
  ComputerSide side(startFen, settings);

  side.player.NotifyTurnToMove(false);
  ASSERT_TRUE(side.UpdateUntilMove());

  ASSERT_EQ(side.chosen.size(), 1u);
  // The move found within 30 ms depends on the machine, so the test asks only for one valid move.
  EXPECT_FALSE(side.chosen[0].IsInvalid());
}

TEST(AIPlayer, BookMoveComesNoSoonerThanTheBookDelay) {
  AISettings settings = ThreadedSearchSettings();
  settings.useBook = true;
  const Board start = BoardAt(startFen);
  const Move e4(12, 28, Move::Flag::PawnTwoForward);
  settings.book = OneMoveBook(start, e4);
  ComputerSide side(startFen, settings);

  // Taken before the turn starts, so the measured time cannot come out shorter than the delay.
  // Only a lower bound is checked, because a busy machine may add any amount.
  const auto asked = std::chrono::steady_clock::now();
  side.player.NotifyTurnToMove(false);
  ASSERT_TRUE(side.UpdateUntilMove());

  EXPECT_GE(std::chrono::steady_clock::now() - asked, std::chrono::milliseconds(AIPlayer::bookMoveDelayMillis));
  EXPECT_THAT(side.chosen, ElementsAre(e4));
  ASSERT_NE(settings.diagnostics, nullptr);
  EXPECT_TRUE(settings.diagnostics->isBook);
  EXPECT_EQ(settings.diagnostics->moveVal, "e4");
}

TEST(AIPlayer, BookIsConsultedUpToMaxBookPlyAndNotBeyond) {
  // With 0 the board stands exactly at the limit and the book must still answer; with 1 it is one
  // ply past it and a search must.
  for (const int pliesPastLimit : {0, 1}) {
    AISettings settings = ThreadedSearchSettings();
    settings.useBook = true;
    settings.searchTimeMillis = 10;
    settings.book = OneMoveBook(BoardAt(startFen), Move(12, 28, Move::Flag::PawnTwoForward));
    ComputerSide side(startFen, settings);
    // Only the counter is changed. The position is still the one in the book, so the ply limit
    // alone decides between book and search.
    side.board.plyCount = settings.maxBookPly + pliesPastLimit;

    side.player.NotifyTurnToMove(false);
    ASSERT_TRUE(side.UpdateUntilMove());

    ASSERT_NE(settings.diagnostics, nullptr);
    EXPECT_EQ(settings.diagnostics->isBook, pliesPastLimit == 0) << "plies past the limit: " << pliesPastLimit;
  }
}

TEST(AIPlayer, EndlessSearchHasNoTimeOutAndEndsOnAnAbortRequestToEveryPlayer) {
  AISettings settings = ThreadedSearchSettings();
  settings.searchTimeMillis = 5;
  ComputerSide first(mateInOneFen, settings);
  ComputerSide second(startFen, settings);
  // A timed search that reports early leaves a cancelled time-out behind; it must neither end the
  // endless search that follows nor keep an abort request from ending it.
  first.player.NotifyTurnToMove(false);
  ASSERT_TRUE(first.UpdateUntilMove());
  first.chosen.clear();

  settings.endlessSearchMode = true;
  // The first search has already reported, so nothing is using the board when it is reloaded.
  first.board.LoadPosition(startFen);
  first.player.NotifyTurnToMove(false);
  second.player.NotifyTurnToMove(false);
  // Fifty milliseconds is ten times the time limit set above, so a time-out still in force would
  // have produced a move by now.
  first.UpdateFor(50ms);
  second.UpdateFor(10ms);
  EXPECT_THAT(first.chosen, IsEmpty());
  EXPECT_THAT(second.chosen, IsEmpty());

  // A single request on the shared settings has to end both searches, and each still delivers the
  // best move it has.
  settings.RequestAbortSearch();
  ASSERT_TRUE(first.UpdateUntilMove());
  ASSERT_TRUE(second.UpdateUntilMove());
  EXPECT_FALSE(first.chosen[0].IsInvalid());
  EXPECT_FALSE(second.chosen[0].IsInvalid());
}

TEST(AIPlayer, AbortRequestRightAfterTheTurnStartsIsNotLost) {
  AISettings settings = ThreadedSearchSettings();
  settings.endlessSearchMode = true;
  ComputerSide side(startFen, settings);
  // The request often lands before the worker has begun its search.
  for (int turn = 0; turn < 20; turn++) {
    side.chosen.clear();
    side.player.NotifyTurnToMove(false);
    // An endless search has no time-out to fall back on, so a lost request would leave the wait
    // below without a move.
    settings.RequestAbortSearch();
    ASSERT_TRUE(side.UpdateUntilMove()) << "turn " << turn;
  }
}

TEST(AIPlayer, EndSearchWaitsForTheSearchAndDropsItsMove) {
  AISettings settings = ThreadedSearchSettings();
  settings.endlessSearchMode = true;
  ComputerSide side(startFen, settings);

  side.player.NotifyTurnToMove(false);
  side.player.EndSearch();
  // The board is free again: the game controller may reload it at once.
  side.board.LoadPosition(mateInOneFen);
  // Updates after EndSearch must stay silent, even though the ended search may have had a move to
  // report.
  side.UpdateFor(10ms);
  EXPECT_THAT(side.chosen, IsEmpty());

  // The same player must still work afterwards. Getting the mate shows that the new search used
  // the reloaded board and not a result left from the start position.
  settings.endlessSearchMode = false;
  side.player.NotifyTurnToMove(false);
  ASSERT_TRUE(side.UpdateUntilMove());
  EXPECT_THAT(side.chosen, ElementsAre(mateInOneMove));
}

TEST(AIPlayer, NewTurnDropsWhatTheLastTurnLeftUnderWay) {
  AISettings settings = ThreadedSearchSettings();
  settings.endlessSearchMode = true;
  settings.useBook = true;
  settings.book = OneMoveBook(BoardAt(startFen), Move(12, 28, Move::Flag::PawnTwoForward));
  ComputerSide side(startFen, settings);
  // This is d2 to d4, chosen to differ from the book's e2 to e4 so that the recorded move shows
  // where it came from.
  const Move reply(11, 27, Move::Flag::PawnTwoForward);

  side.player.NotifyTurnToMove(false);  // a book move waiting for its delay
  side.player.NotifyTurnToMove(true);
  side.player.SetCustomMove(reply);
  // Waits 50 ms beyond the book delay, long enough for a book move that had not been dropped to
  // turn up.
  side.UpdateFor(std::chrono::milliseconds(AIPlayer::bookMoveDelayMillis + 50));

  EXPECT_THAT(side.chosen, ElementsAre(reply));
}

TEST(AIPlayer, DestroyedWhileSearchingOrWaitingForItsBookMove) {
  AISettings settings = ThreadedSearchSettings();
  settings.endlessSearchMode = true;
  settings.book = OneMoveBook(BoardAt(startFen), Move(12, 28, Move::Flag::PawnTwoForward));
  // The first pass destroys the player during an endless search, the second while a book move
  // waits for its delay.
  for (const bool useBook : {false, true}) {
    settings.useBook = useBook;
    Board board = BoardAt(startFen);
    // Held by pointer so that the player can be destroyed at a chosen moment while its board and
    // settings live on.
    auto player = std::make_unique<AIPlayer>(board, settings);
    player->NotifyTurnToMove(false);
    player.reset();
    // Nothing of the player may still be listening, searching or waiting.
    EXPECT_FALSE(settings.requestAbortSearch.HasListeners());
    // The board outlives the player; reloading it would clash with a worker that was still
    // searching it.
    board.LoadPosition(mateInOneFen);
  }
}

}  // namespace
}  // namespace Chess::Game

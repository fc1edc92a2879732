#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <random>
#include <thread>

#include "chess/fen_utility.h"
#include "chess/move_generator.h"
#include "players/fakes/fake_scene.h"
#include "player_test_support.h"
#include "players/ai_player.h"
#include "players/human_player.h"

namespace Chess::Game {
namespace {

using namespace Testing;

// How one turn is brought to an end.
enum class TurnEnd { WaitForMove, AbortRequest, EndSearch, DestroyPlayer };

bool IsLegal(Board& board, Move move) {
  MoveGenerator generator;
  for (const Move legal : generator.GenerateMoves(board)) {
    if (legal == move) return true;
  }
  return false;
}

// Computer turns with random time limits, endless searches, abort requests, early ends and players
// destroyed mid-search, on a game that goes on with every move handed over. The sanitizers watch
// for races, leaks and late calls; the test itself checks that each turn hands on at most one
// move, and a legal one unless the search was ended before it had any.
TEST(PlayersStress, FiveHundredComputerTurnsWithRandomEndings) {
  std::mt19937 random(20261223);
  auto chance = [&random](int outOf) { return std::uniform_int_distribution<int>(0, outOf - 1)(random) == 0; };
  auto upTo = [&random](int most) { return std::uniform_int_distribution<int>(0, most)(random); };

  AISettings settings = ThreadedSearchSettings();
  Board board = BoardAt(std::string(FenUtility::startFen));
  settings.book = OneMoveBook(board, Move(12, 28, Move::Flag::PawnTwoForward));
  std::unique_ptr<AIPlayer> player;
  int movesPlayed = 0;

  for (int turn = 0; turn < 500; turn++) {
    if (!player) {
      player = std::make_unique<AIPlayer>(board, settings);
      player->onMoveChosen.Add([&](Move move) {
        movesPlayed++;
        // A search ended before its first iteration has no move to offer.
        if (move.IsInvalid()) return;
        EXPECT_TRUE(IsLegal(board, move)) << "turn " << turn << ": " << move.Name();
        board.MakeMove(move);
      });
    }
    const TurnEnd end = static_cast<TurnEnd>(upTo(3));
    settings.searchTimeMillis = upTo(4);
    settings.endlessSearchMode = chance(6);
    // A book move waits a quarter of a second: only let it be cut short.
    settings.useBook = (end == TurnEnd::EndSearch || end == TurnEnd::DestroyPlayer) && chance(5);

    const int movesBefore = movesPlayed;
    player->NotifyTurnToMove(false);
    std::this_thread::sleep_for(std::chrono::microseconds(upTo(3000)));
    switch (end) {
      case TurnEnd::WaitForMove:
      case TurnEnd::AbortRequest:
        if (end == TurnEnd::AbortRequest || settings.endlessSearchMode) settings.RequestAbortSearch();
        ASSERT_TRUE(StepUntil([&] { player->Update(); }, [&] { return movesPlayed > movesBefore; }))
            << "turn " << turn;
        player->Update();
        EXPECT_EQ(movesPlayed, movesBefore + 1) << "turn " << turn;
        break;
      case TurnEnd::EndSearch:
        player->EndSearch();
        player->Update();
        EXPECT_EQ(movesPlayed, movesBefore) << "turn " << turn;
        break;
      case TurnEnd::DestroyPlayer:
        player.reset();
        break;
    }
    MoveGenerator generator;
    if (generator.GenerateMoves(board).Empty() || board.plyCount > 60) {
      if (player) player->EndSearch();
      board.LoadPosition(std::string(FenUtility::startFen));
    }
  }
  EXPECT_GT(movesPlayed, 100);
}

// Hint requests cut short by the end of the search or the destruction of the player.
TEST(PlayersStress, HintsEndedOrAbandonedAtRandomMoments) {
  std::mt19937 random(7);
  auto upTo = [&random](int most) { return std::uniform_int_distribution<int>(0, most)(random); };

  AISettings settings = ThreadedSearchSettings();
  FakeScene scene;
  Board board = BoardAt(std::string(FenUtility::startFen));
  for (int request = 0; request < 100; request++) {
    settings.searchTimeMillis = upTo(3);
    settings.endlessSearchMode = upTo(3) == 0;
    HumanPlayer human(board, settings, scene.Scene());
    human.onSelectionComplete.Add([](Move) {});
    human.OnHintUse();
    std::this_thread::sleep_for(std::chrono::microseconds(upTo(2000)));
    if (upTo(1) == 0) human.EndSearch();
  }
}

}  // namespace
}  // namespace Chess::Game

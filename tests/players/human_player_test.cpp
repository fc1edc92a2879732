/*
 * Drives a human player through a fake scene to check board input, direct moves and hint searches.
 * Build loads a position, creates the player and attaches listeners that keep chosen moves apart
 * from hints; Frame then sets the pointer and runs one update. Hints can arrive on another thread,
 * so the test thread polls a locked recorder for them. A pending hint search has the board to
 * itself: until it reports or is ended, input and direct moves do nothing.
 */
#include "players/human_player.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "chess/fen_utility.h"
#include "players/fakes/fake_scene.h"
#include "player_test_support.h"

namespace Chess::Game {
namespace {

using namespace Testing;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

const std::string startFen(FenUtility::startFen);
// Squares count from a1 = 0 along the ranks, so e2 is 1 * 8 + 4 = 12 and e4 is 3 * 8 + 4 = 28. The
// flag takes part in the comparison.
const Move e4(12, 28, Move::Flag::PawnTwoForward);

// Hints arrive on other threads: the listener only records them, as the game controller's does.
class HintRecorder {
 public:
  void Record(Move move) {
    std::lock_guard lock(mutex);
    hints.push_back(move);
  }
  // Returns a copy made under the lock, so the caller can examine it while another thread records.
  std::vector<Move> Hints() const {
    std::lock_guard lock(mutex);
    return hints;
  }
  void Clear() {
    std::lock_guard lock(mutex);
    hints.clear();
  }
  // The empty step makes this a plain poll. It returns false once StepUntil's default limit of 20
  // seconds has passed, so callers must assert the result.
  bool WaitForHint() const {
    return StepUntil([] {}, [this] { return !Hints().empty(); });
  }

 private:
  mutable std::mutex mutex;
  std::vector<Move> hints;
};

class HumanPlayerTest : public ::testing::Test {
 protected:
  // A second call replaces the player, which is why the listeners are attached here each time.
  void Build(const std::string& fen) {
    board.LoadPosition(fen);
    player = std::make_unique<HumanPlayer>(board, settings, scene.Scene());
    player->onMoveChosen.Add([this](Move move) { chosen.push_back(move); });
    player->onSelectionComplete.Add([this](Move move) { hints.Record(move); });
  }

  void Frame(Pointer pointer, const std::string& square) {
    scene.Next(pointer, square);
    player->Update();
  }

  AISettings settings = ThreadedSearchSettings();
  Board board;
  FakeScene scene;
  std::unique_ptr<HumanPlayer> player;
  std::vector<Move> chosen;
  HintRecorder hints;
};

TEST_F(HumanPlayerTest, ReadsNoInputWhileThePointerIsOffTheBoard) {
  Build(startFen);
  Frame(Pointer::Press, "e2");
  scene.gameManager.mouseOver = false;
  Frame(Pointer::Release, "off");  // unseen: the piece stays held
  EXPECT_EQ(player->Input().currentState, InputState::DraggingPiece);

  scene.gameManager.mouseOver = true;
  Frame(Pointer::Hold, "e3");
  Frame(Pointer::Release, "e4");
  EXPECT_THAT(chosen, ElementsAre(e4));
}

TEST_F(HumanPlayerTest, DoMovePlaysTheLegalMoveBetweenItsSquares) {
  Build(startFen);
  // The move is given without a flag. The player looks up the legal move with the same squares, so
  // the listener receives the pawn's two-step flag as well.
  player->DoMove(Move(12, 28));
  EXPECT_THAT(chosen, ElementsAre(e4));
}

TEST_F(HumanPlayerTest, HintSearchReportsTheBestMoveThroughOnSelectionComplete) {
  for (const bool threaded : {true, false}) {
    settings.useThreading = threaded;
    Build(mateInOneFen);
    player->OnHintUse();
    ASSERT_TRUE(hints.WaitForHint());
    EXPECT_THAT(hints.Hints(), ElementsAre(mateInOneMove)) << "threaded: " << threaded;
    // Without this the second pass would find the first pass's hint at once and then count two.
    hints.Clear();
  }
  EXPECT_THAT(chosen, IsEmpty());
}

TEST_F(HumanPlayerTest, BookHintArrivesLikeASearchHintAfterTheBookDelay) {
  settings.useBook = true;
  // The fixture's board is not loaded until Build, so the book's key comes from a separate board
  // with the same position.
  settings.book = OneMoveBook(BoardAt(startFen), e4);
  Build(startFen);

  // Taken before the request, so the measured time can't come out shorter than the delay itself.
  const auto asked = std::chrono::steady_clock::now();
  player->OnHintUse();
  ASSERT_TRUE(hints.WaitForHint());

  EXPECT_GE(std::chrono::steady_clock::now() - asked, std::chrono::milliseconds(HumanPlayer::bookMoveDelayMillis));
  EXPECT_THAT(hints.Hints(), ElementsAre(e4));
  ASSERT_NE(settings.diagnostics, nullptr);
  EXPECT_TRUE(settings.diagnostics->isBook);
  EXPECT_EQ(settings.diagnostics->moveVal, "e4");
}

TEST_F(HumanPlayerTest, BoardInputWaitsWhileTheHintSearchUsesTheBoard) {
  // An endless search can't finish by itself, so the press and DoMove below are certain to come
  // while the hint is pending.
  settings.endlessSearchMode = true;
  Build(startFen);
  player->OnHintUse();
  player->OnHintUse();  // a second request while the first is on its way changes nothing

  Frame(Pointer::Press, "e2");
  player->DoMove(Move(12, 28));
  EXPECT_THAT(scene.boardUI.calls, IsEmpty());
  EXPECT_THAT(chosen, IsEmpty());

  player->EndSearch();
  EXPECT_THAT(hints.Hints(), IsEmpty());  // a hint for a board about to be reloaded is dropped
  Frame(Pointer::Press, "e2");
  Frame(Pointer::Release, "e4");
  EXPECT_THAT(chosen, ElementsAre(e4));
}

TEST_F(HumanPlayerTest, TimeOutOfAnEarlyHintCannotEndALaterOne) {
  // The mate is found and reported, perhaps well before the 40 ms are up. If that first time limit
  // still fired, it would stop the endless search that follows and a second hint would be
  // recorded.
  settings.searchTimeMillis = 40;
  Build(mateInOneFen);
  player->OnHintUse();
  ASSERT_TRUE(hints.WaitForHint());

  settings.endlessSearchMode = true;
  board.LoadPosition(startFen);
  player->OnHintUse();
  std::this_thread::sleep_for(80ms);  // past the first hint's time limit
  EXPECT_EQ(hints.Hints().size(), 1u);
  player->EndSearch();
}

TEST_F(HumanPlayerTest, DestroyedWhileAHintIsOnItsWayDeliversNothingLater) {
  std::atomic<int> lateHints = 0;
  settings.book = OneMoveBook(BoardAt(startFen), e4);
  // Without the book the player is destroyed during a search, with it during the book delay.
  for (const bool useBook : {false, true}) {
    settings.useBook = useBook;
    settings.endlessSearchMode = true;
    Board ownBoard = BoardAt(startFen);
    auto human = std::make_unique<HumanPlayer>(ownBoard, settings, scene.Scene());
    human->onSelectionComplete.Add([&lateHints](Move) { ++lateHints; });
    human->OnHintUse();
    human.reset();
  }
  // Waits past the book delay, so a continuation that outlived its player would have been counted
  // by now.
  std::this_thread::sleep_for(std::chrono::milliseconds(HumanPlayer::bookMoveDelayMillis + 50));
  EXPECT_EQ(lateHints, 0);
}

TEST_F(HumanPlayerTest, WithoutSettingsThereIsNoHint) {
  board.LoadPosition(mateInOneFen);
  HumanPlayer toolPlayer(board, scene.Scene());
  toolPlayer.onSelectionComplete.Add([this](Move move) { hints.Record(move); });
  toolPlayer.OnHintUse();
  // No event marks a hint that never comes, so the test allows a short while for a wrong one to
  // appear.
  std::this_thread::sleep_for(20ms);
  EXPECT_THAT(hints.Hints(), IsEmpty());
}

}  // namespace
}  // namespace Chess::Game

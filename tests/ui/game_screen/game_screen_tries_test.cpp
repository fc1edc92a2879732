#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "game_screen_fixture.h"

namespace Kora {
namespace {

using Chess::BoardRepresentation;

// Group 1 of the story catalogue: level 0 is 1.Rb7+ Ke8 2.Ra8#.
constexpr int mateIn2 = 1;

class GameScreenTries : public GameScreenScene {
 protected:
  void Win() {
    StartPuzzle(mateIn2, 0);
    Frames(1);
    Play("b1b7");
    Seconds(0.5f);
    Play("a6a8");
    Seconds(0.5f);
    ASSERT_TRUE(screen->levelCompleted);
  }
  // The proof runs on the clock, not on the frames.
  void OpenTries() {
    Tap(ButtonOn("MateAfterGameWin", "tries"));
    for (int frame = 0; frame < 20000 && screen->Tries().Awaited(); ++frame) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      Frames(1);
    }
    ASSERT_FALSE(screen->Tries().Awaited());
    Seconds(0.35f);  // the fade
    ASSERT_TRUE(screen->Tries().IsOpen());
  }
  std::vector<std::string> Rows() const {
    std::vector<std::string> rows;
    const TriesSheetParts& parts = screen->Tries().Parts();
    for (size_t i = 0; i < parts.rows.size(); ++i)
      if (parts.rows[i]->Object().ActiveSelf()) rows.push_back(parts.rowTexts[i]->text);
    return rows;
  }
  // 'x' where the board view shows a piece.
  char PieceOn(const char* square) const {
    const Chess::Coord coord(square[0] - 'a', square[1] - '1');
    return board->PieceRenderer(coord).sprite.has_value() ? 'x' : '-';
  }
};

TEST_F(GameScreenTries, AWinWaitsOnItsPanelWithTheLevelsTagsInWordsUnderCheckmate) {
  Win();
  const GameScreenParts& parts = screen->Parts();
  EXPECT_EQ(parts.messageText->text, "Checkmate");
  ASSERT_TRUE(parts.messageDetail->Object().ActiveSelf());
  // A tag's words keep together; a tag without a name shows as itself.
  EXPECT_EQ(parts.messageDetail->text, "Checking\u00a0key \u00b7 Mate\u00a0by\u00a0rook \u00b7 pure-mate");
  Seconds(5.0f);
  EXPECT_TRUE(screen->levelCompleted) << "no move on by itself";
  EXPECT_EQ(OpacityOf(Panel("MateAfterGameWin")), 1.0f);
  // The next message has no tags under it.
  Tap(ButtonOn("MateAfterGameWin", "next"));
  Seconds(1.0f);
  EXPECT_EQ(game->currentSelectedLevel, 1);
  EXPECT_FALSE(parts.messageDetail->Object().ActiveSelf());
}

TEST_F(GameScreenTries, TheTriesAreListedWithTheKeyAndATapPlaysATryAndItsRefutation) {
  Win();
  OpenTries();
  EXPECT_EQ(OpacityOf(Panel("MateAfterGameWin")), 0.0f) << "the panel takes the win panel's place";
  EXPECT_EQ(Rows(), (std::vector<std::string>{"1.Re1+? Kd7!", "1.Ra7+? Ke6!", "1.Re6+? Kxe6!"}));
  EXPECT_EQ(screen->Tries().Parts().key->text, "1.Rb7+! Checking key");
  EXPECT_FALSE(screen->Tries().Parts().status->Object().ActiveSelf());

  Tap(screen->Tries().Parts().rows[2]->Object());
  Seconds(1.5f);
  EXPECT_EQ(screen->Tries().Playing(), 2);
  // 1.Re6+ Kxe6: the rook gone from a6 and taken on e6 by the king, the arrow on the king's move.
  EXPECT_EQ(PieceOn("a6"), '-');
  EXPECT_EQ(PieceOn("e7"), '-');
  EXPECT_EQ(PieceOn("e6"), 'x');
  ASSERT_TRUE(arrow->Shown());

  // Closed by its button, the win panel comes back; opened again, the same tries, not proven again.
  Tap(screen->Tries().Parts().close->Object());
  Seconds(0.35f);
  EXPECT_FALSE(screen->Tries().IsOpen());
  EXPECT_EQ(OpacityOf(Panel("MateAfterGameWin")), 1.0f);
  Tap(ButtonOn("MateAfterGameWin", "tries"));
  EXPECT_FALSE(screen->Tries().Awaited());
  Seconds(0.35f);
  EXPECT_EQ(Rows().size(), 3u);
  // The back key closes it too, and only it.
  Frame({Runtime::InputEvent::KeyDown("escape"), Runtime::InputEvent::KeyUp("escape")});
  Seconds(0.35f);
  EXPECT_FALSE(screen->Tries().IsOpen());
  EXPECT_EQ(screens->CurrentScreenId(), "game");
}

TEST_F(GameScreenTries, TheFirstMovesThePlayerTriedComeFirstAndAReplayDropsTheTries) {
  StartPuzzle(mateIn2, 0);
  Frames(1);
  Play("a6a5");  // wrong
  Seconds(1.0f);
  ASSERT_TRUE(screen->levelFailed);
  Tap(ButtonOn("MateAfterGameOver", "retry"));
  Seconds(0.5f);
  Play("b1b7");
  Seconds(0.5f);
  Play("a6a8");
  Seconds(0.5f);
  ASSERT_TRUE(screen->levelCompleted);
  OpenTries();
  ASSERT_FALSE(Rows().empty());
  EXPECT_EQ(Rows().front(), "1.Ra5? Ke8!") << "the key the player also chose is no try";

  Tap(screen->Tries().Parts().close->Object());
  Seconds(0.35f);
  Tap(ButtonOn("MateAfterGameWin", "replay"));
  Seconds(0.5f);
  EXPECT_FALSE(screen->Tries().IsOpen());
  EXPECT_FALSE(screen->Tries().Shown().has_value());
}

// A review whose tries arrive when the test says: the panel's state while they are proven.
class HeldReview final : public Chess::Game::WinReview {
 public:
  std::vector<std::string> TagWords() const override { return {}; }
  bool AskTries() override {
    asked += 1;
    pending = true;
    return true;
  }
  bool TriesPending() const override { return pending; }
  std::optional<Tries> TakeTries() override {
    if (!pending || !ready) return std::nullopt;
    pending = false;
    return ready;
  }
  void DropTries() override {
    pending = false;
  }

  int asked = 0;
  bool pending = false;
  std::optional<Tries> ready;
};

TEST_F(GameScreenTries, WhileTheTriesAreProvenThePanelSaysSoAndAReplayDropsTheProof) {
  HeldReview held;
  screen->FollowReview(held);
  Win();
  Tap(ButtonOn("MateAfterGameWin", "tries"));
  Seconds(0.35f);
  const TriesSheetParts& parts = screen->Tries().Parts();
  ASSERT_TRUE(screen->Tries().IsOpen());
  EXPECT_EQ(held.asked, 1);
  ASSERT_TRUE(parts.status->Object().ActiveSelf());
  EXPECT_EQ(parts.status->text, screen->Look().texts.triesProving);
  EXPECT_TRUE(Rows().empty());
  EXPECT_FALSE(parts.key->Object().ActiveSelf());

  // Closed while still proving, then the level replayed: the proof is dropped.
  Tap(parts.close->Object());
  Seconds(0.35f);
  EXPECT_TRUE(held.pending);
  Tap(ButtonOn("MateAfterGameWin", "replay"));
  Seconds(0.5f);
  EXPECT_FALSE(held.pending);
  EXPECT_FALSE(screen->Tries().IsOpen());

  // Won again and none proven: the panel says that no tempting move fails here.
  Play("b1b7");
  Seconds(0.5f);
  Play("a6a8");
  Seconds(0.5f);
  ASSERT_TRUE(screen->levelCompleted);
  Tap(ButtonOn("MateAfterGameWin", "tries"));
  EXPECT_EQ(held.asked, 2);
  held.ready = Chess::Game::WinReview::Tries{"8/4k3/R7/8/8/8/8/1R5K w - - 0 1", "1.Rb7+!", {}};
  Seconds(0.35f);
  EXPECT_EQ(parts.status->text, screen->Look().texts.triesNone);
  EXPECT_EQ(parts.key->text, "1.Rb7+!");
  EXPECT_TRUE(Rows().empty());
  screen->FollowReview(*review);
}

}  // namespace
}  // namespace Kora

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>

#include "chess/fen_utility.h"
#include "game_screen_fixture.h"
#include "puzzle/why/wrong_move_explanation.h"

namespace Kora {
namespace {

using Chess::BoardRepresentation;
using Chess::Game::WrongMoveExplanation;

// Group 1 of the story catalogue: level 0 is 1.Rb7+ Ke8 2.Ra8#.
constexpr int mateIn2 = 1;
constexpr const char* storyMateIn2 = "8/4k3/R7/8/8/8/8/1R5K w - - 0 1";

// A Loyd mate in 4 set as a mate in 7: after a spoilt first move, six moves left take the proof far
// past the computer's thinking time, so there is time to retry or leave under it.
constexpr int mateIn7 = 6;
// A mate in 2 (1.Ng5 f3 2.Ra1#) where 1.e4 leaves Black one move, f4xe3 en passant, after which
// no mate in 1 is left.
constexpr int enPassantAnswer = 3;
::LevelData WithALongProof() {
  ::LevelData data = Chess::Game::StoryCatalogue();
  data.mates[mateIn2].levels.push_back("301,8/R7/8/8/5p2/5N2/4PK1p/7k w - - 0 1,21,38,0,48,0,0,29,21,0");
  data.mates.resize(mateIn7 + 1);
  std::string record = "901,8/8/8/8/4p3/2N3R1/5p2/K2Rbk2 w - - 0 1";
  for (int triple = 0; triple < 13; ++triple) record += ",22,6,0";
  data.mates[mateIn7].levels = {record};
  return data;
}

class GameScreenWhy : public GameScreenScene {
 protected:
  GameScreenWhy() : GameScreenScene(WithALongProof()) {}

  void FailWith(int group, const std::string& move, int level = 0) {
    StartPuzzle(group, level);
    Frames(1);
    Play(move);
    Seconds(0.5f);
    ASSERT_TRUE(screen->levelFailed);
  }
  // The proof runs on the clock, not on the frames.
  void WaitForTheAnswer() {
    for (int frame = 0; frame < 20000 && screen->Why().Awaited(); ++frame) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      Frames(1);
    }
    ASSERT_FALSE(screen->Why().Awaited());
    Seconds(0.3f);  // the slide
  }
  bool PieceOn(int square) const { return board->PieceRenderer(BoardRepresentation::CoordFromIndex(square)).sprite.has_value(); }
  // The distance from the point to the square's centre.
  float AwayFrom(int square, Chess::Game::WorldPoint point) const {
    const auto centre = board->PositionFromCoord(BoardRepresentation::CoordFromIndex(square), 0.0f);
    return std::hypot(point.x - centre.x, point.y - centre.y);
  }
};

// The board plays the defender's answer with the arrow over it and the line says what the wrong
// move allowed; the game's own position stays the failed one until the retry puts all of it away.
TEST_F(GameScreenWhy, TheAnswerIsPlayedWithAnArrowAndItsLine) {
  FailWith(mateIn2, "a6a8");
  const Chess::Move wrong = game->gameMoves.back();
  const std::string failedFen = Chess::FenUtility::CurrentFen(game->board);
  Chess::MateSolver solver;
  const WrongMoveExplanation expected = Chess::Game::ExplainWrongMove({storyMateIn2, wrong, 1, Chess::Move::InvalidMove()}, solver);
  ASSERT_EQ(expected.kind, WrongMoveExplanation::Kind::NoMateLeft);

  Tap(ButtonOn("MateAfterGameOver", "why"));
  WaitForTheAnswer();
  const size_t colon = expected.text.find(": ");
  EXPECT_EQ(screen->Parts().messageText->text, expected.text.substr(0, colon) + ":\n" + expected.text.substr(colon + 2));
  EXPECT_EQ(screen->Parts().messageText->colour, screen->negativeColor());
  ASSERT_TRUE(arrow->Shown());
  // The shaft runs from the start square's centre and stops under the head, short of the target's.
  EXPECT_LT(AwayFrom(expected.reply.StartSquare(), arrow->Shaft().start), 1e-4f);
  EXPECT_LT(AwayFrom(expected.reply.TargetSquare(), arrow->Shaft().end), board->squareScale() * 0.5f);
  EXPECT_FALSE(PieceOn(expected.reply.StartSquare()));
  EXPECT_TRUE(PieceOn(expected.reply.TargetSquare()));
  EXPECT_EQ(Chess::FenUtility::CurrentFen(game->board), failedFen);

  // Asked again, nothing moves twice.
  Tap(ButtonOn("MateAfterGameOver", "why"));
  Seconds(0.3f);
  EXPECT_FALSE(screen->Why().Awaited());
  EXPECT_TRUE(PieceOn(expected.reply.TargetSquare()));

  Tap(ButtonOn("MateAfterGameOver", "retry"));
  Seconds(0.5f);
  EXPECT_FALSE(arrow->Shown());
  EXPECT_EQ(screen->Parts().messageGroup->Opacity(), 0.0f);
  EXPECT_TRUE(PieceOn(wrong.StartSquare()));
}

// A mate in 1 that did not mate: the defender has answered already, so the board stays as it is and
// the arrow goes over that answer.
TEST_F(GameScreenWhy, AFinalMoveThatDidNotMateShowsTheAnswerAlreadyPlayed) {
  FailWith(0, "a1a7");
  ASSERT_EQ(game->gameMoves.size(), 2u);
  const Chess::Move reply = game->gameMoves.back();
  const std::string failedFen = Chess::FenUtility::CurrentFen(game->board);

  Tap(ButtonOn("MateAfterGameOver", "why"));
  WaitForTheAnswer();
  const std::string& line = screen->Parts().messageText->text;
  EXPECT_TRUE(line.starts_with("After Ra7, ")) << line;
  EXPECT_TRUE(line.ends_with(":\nRa7 did not mate")) << line;
  ASSERT_TRUE(arrow->Shown());
  EXPECT_LT(AwayFrom(reply.StartSquare(), arrow->Shaft().start), 1e-4f);
  EXPECT_TRUE(PieceOn(reply.TargetSquare()));
  EXPECT_EQ(Chess::FenUtility::CurrentFen(game->board), failedFen);
}

// A retry, leaving the screen, or the scene ending while the proof runs: the proof is stopped, and
// no answer lands on the attempt that follows.
TEST_F(GameScreenWhy, RetryingOrLeavingWhileTheProofRunsDropsItsAnswer) {
  FailWith(mateIn7, "a1b2");
  Tap(ButtonOn("MateAfterGameOver", "why"));
  ASSERT_TRUE(screen->Why().Awaited());
  Tap(ButtonOn("MateAfterGameOver", "retry"));
  EXPECT_FALSE(screen->Why().Awaited());
  // Past the time limit on the clock: an answer not dropped would have arrived by now.
  for (int frame = 0; frame < 60; ++frame) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    Frames(1);
  }
  EXPECT_FALSE(arrow->Shown());
  EXPECT_EQ(screen->Parts().messageGroup->Opacity(), 0.0f);
  EXPECT_TRUE(PieceOn(0));

  Play("a1b2");
  Seconds(0.5f);
  Tap(ButtonOn("MateAfterGameOver", "why"));
  ASSERT_TRUE(screen->Why().Awaited());
  screens->show("main");
  EXPECT_FALSE(screen->Why().Awaited());
  Seconds(1.5f);
  EXPECT_FALSE(arrow->Shown());

  // The fixture tears the scene down under a running proof.
  screens->show("game");
  Seconds(0.5f);
  Tap(ButtonOn("MateAfterGameOver", "why"));
  EXPECT_TRUE(screen->Why().Awaited());
}

// The answer captures the wrong move's pawn en passant: the mark on its square, now empty, goes with
// the move that emptied it.
TEST_F(GameScreenWhy, AnAnswerTakingEnPassantTakesTheWrongMarkWithIt) {
  FailWith(mateIn2, "e2e4", enPassantAnswer);
  ASSERT_TRUE(tick->Shown());
  Tap(ButtonOn("MateAfterGameOver", "why"));
  WaitForTheAnswer();
  ASSERT_TRUE(arrow->Shown()) << screen->Parts().messageText->text;
  EXPECT_TRUE(PieceOn(BoardRepresentation::IndexFromCoord(4, 2))) << "the black pawn on e3";
  EXPECT_FALSE(PieceOn(BoardRepresentation::IndexFromCoord(4, 3))) << "e4 taken en passant";
  EXPECT_FALSE(tick->Shown());
}

// The computer's thinking time bounds the proof: it ends undecided, and the line claims nothing.
TEST_F(GameScreenWhy, AProofPastTheTimeLimitSaysNoMateWasFoundInTime) {
  FailWith(mateIn7, "a1b2");
  Tap(ButtonOn("MateAfterGameOver", "why"));
  WaitForTheAnswer();
  EXPECT_TRUE(screen->Parts().messageText->text.ends_with(":\nno mate in 6 was found in time"))
      << screen->Parts().messageText->text;
  EXPECT_TRUE(arrow->Shown());
}

}  // namespace
}  // namespace Kora

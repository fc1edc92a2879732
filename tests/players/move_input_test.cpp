/*
 * Checks how pointer input turns into chosen moves, board highlights and sounds. Each Frame call
 * sets the fake scene's pointer and square and handles input once, so a test is a sequence of
 * frames that takes the selection from none to dragging or selected and back. A chosen move only
 * reaches the callback, which stores it without playing it, so the position stays as loaded. The
 * fake board view and audio log their calls in order; some tests clear the logs after the setup
 * frames to compare just the step under test.
 */
#include "players/move_input.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "chess/board_representation.h"
#include "chess/fen_utility.h"
#include "players/fakes/fake_scene.h"

namespace Chess::Game {
namespace {

using Testing::FakeScene;
using Testing::Pointer;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Turns a square name into zero-based file and rank: "e2" gives 4 and 1. It reads two characters
// unchecked, so the "off" used for the pointer must not be passed here.
Coord At(const std::string& name) { return Coord(name[0] - 'a', name[1] - '1'); }

class MoveInputTest : public ::testing::Test {
 protected:
  void Load(const std::string& fen) { board.LoadPosition(fen); }

  void Frame(Pointer pointer, const std::string& square) {
    scene.Next(pointer, square);
    input.HandleInput();
  }

  std::vector<std::string> ChosenNames() const {
    std::vector<std::string> names;
    for (const Move move : chosen) names.push_back(move.Name());
    return names;
  }

  Board board = [] {
    Board b;
    b.LoadPosition(std::string(FenUtility::startFen));
    return b;
  }();
  FakeScene scene;
  std::vector<Move> chosen;
  // Has to stay below board, scene and chosen: members are initialised in declaration order, and
  // this one is built from them.
  MoveInput input{board, scene.Scene(), [this](Move move) { chosen.push_back(move); }};
};

TEST_F(MoveInputTest, PressingAnEmptySquareOrAnEnemyPieceOnlyPlaysTheSelectSound) {
  for (const std::string square : {"e4", "e7"}) {
    Frame(Pointer::Press, square);
    Frame(Pointer::Release, square);
    EXPECT_EQ(input.currentState, InputState::None) << square;
  }
  EXPECT_THAT(scene.boardUI.calls, IsEmpty());
  // Four frames give two sounds, one for each press. With nothing selected, the releases are
  // silent.
  EXPECT_THAT(scene.audio.played, ElementsAre("piece select", "piece select"));
}

TEST_F(MoveInputTest, DragAndDropOnALegalTargetChoosesTheMove) {
  Frame(Pointer::Press, "e2");
  EXPECT_EQ(input.currentState, InputState::DraggingPiece);
  Frame(Pointer::Hold, "e3");
  Frame(Pointer::Release, "e4");

  EXPECT_THAT(ChosenNames(), ElementsAre("e2-e4"));
  EXPECT_EQ(chosen[0].MoveFlag(), Move::Flag::PawnTwoForward);
  EXPECT_EQ(input.currentState, InputState::None);
  // The second "drag e2" belongs to the release frame: the piece follows the pointer once more
  // before the drop is judged.
  EXPECT_THAT(scene.boardUI.calls, ElementsAre("highlight e2", "select e2", "drag e2", "drag e2"));
  EXPECT_THAT(scene.audio.played, ElementsAre("piece select", "piece drop"));
}

TEST_F(MoveInputTest, TapTapKeepsThePieceSelectedThenMovesOnTheNextPress) {
  Frame(Pointer::Press, "g1");
  Frame(Pointer::Release, "g1");
  EXPECT_EQ(input.currentState, InputState::PieceSelected);
  // Releasing on the piece's own square is a tap, not a failed drop: the piece snaps back but
  // stays selected.
  EXPECT_EQ(scene.boardUI.calls.back(), "reset g1");

  Frame(Pointer::Move, "f3");  // hovering without pressing changes nothing
  EXPECT_EQ(input.currentState, InputState::PieceSelected);
  Frame(Pointer::Press, "f3");  // acts on the press, not the release
  EXPECT_THAT(ChosenNames(), ElementsAre("g1-f3"));
  EXPECT_EQ(input.currentState, InputState::None);
}

TEST_F(MoveInputTest, PressingTheSelectedPieceAgainDeselectsIt) {
  Frame(Pointer::Press, "g1");
  Frame(Pointer::Release, "g1");
  scene.boardUI.calls.clear();
  Frame(Pointer::Press, "g1");
  EXPECT_EQ(input.currentState, InputState::None);
  // The piece is reset before it is deselected, the reverse of the order after a failed drop.
  EXPECT_THAT(scene.boardUI.calls, ElementsAre("reset g1", "deselect g1"));
  EXPECT_THAT(chosen, IsEmpty());
}

struct FailedDrop {
  const char* name;
  Pointer pointer;  // how the drop happens: a drag released, or a press after tap-to-select
  const char* target;
  // True where the target is a board square without a piece of the player's own, so that a move
  // was tried even though it is illegal. Dropping on an own piece or off the board is silent.
  bool playsDrop;
};
void PrintTo(const FailedDrop& drop, std::ostream* out) { *out << drop.name; }

class MoveInputFailedDrops : public MoveInputTest, public ::testing::WithParamInterface<FailedDrop> {};

TEST_P(MoveInputFailedDrops, CancelTheSelectionAndPutThePieceBack) {
  const FailedDrop& drop = GetParam();
  Frame(Pointer::Press, "e2");
  // Releasing on e2 turns the drag into a tap selection, the state in which a later press acts as
  // the drop.
  if (drop.pointer == Pointer::Press) Frame(Pointer::Release, "e2");
  scene.boardUI.calls.clear();
  scene.audio.played.clear();

  Frame(drop.pointer, drop.target);

  EXPECT_THAT(chosen, IsEmpty());
  EXPECT_EQ(input.currentState, InputState::None);
  // The pressed square is never selected by a failed drop.
  std::vector<std::string> expected = {"deselect e2", "reset e2"};
  // Only a drag moves the piece with the pointer in the frame of the drop; a tap-selected piece
  // stays where it is.
  if (drop.pointer == Pointer::Release) expected.insert(expected.begin(), "drag e2");
  EXPECT_EQ(scene.boardUI.calls, expected);
  EXPECT_EQ(scene.audio.played, drop.playsDrop ? std::vector<std::string>{"piece drop"} : std::vector<std::string>{});
}

// The last argument names each case in the test output. GoogleTest needs these names to be unique
// and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Drops, MoveInputFailedDrops,
    ::testing::Values(FailedDrop{"DragOntoOwnPiece", Pointer::Release, "d1", false},
                      FailedDrop{"DragOntoIllegalSquare", Pointer::Release, "e5", true},
                      FailedDrop{"DragOntoEnemyPieceOutOfReach", Pointer::Release, "e7", true},
                      FailedDrop{"DragOffTheBoard", Pointer::Release, "off", false},
                      FailedDrop{"PressOwnPieceAfterSelect", Pointer::Press, "d2", false},
                      FailedDrop{"PressIllegalSquareAfterSelect", Pointer::Press, "e6", true},
                      FailedDrop{"PressOffTheBoardAfterSelect", Pointer::Press, "off", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MoveInputTest, SecondaryButtonCancelsAnySelectionAndIsIgnoredWithoutOne) {
  Frame(Pointer::RightClick, "e2");
  EXPECT_THAT(scene.boardUI.calls, IsEmpty());

  Frame(Pointer::Press, "e2");
  scene.boardUI.calls.clear();
  Frame(Pointer::RightClick, "e3");
  EXPECT_EQ(input.currentState, InputState::None);
  // The cancelling frame still moves the dragged piece first, then clears the selection and puts
  // the piece back.
  EXPECT_THAT(scene.boardUI.calls, ElementsAre("drag e2", "deselect e2", "reset e2"));

  Frame(Pointer::Press, "e2");
  Frame(Pointer::Release, "e2");
  Frame(Pointer::RightClick, "e3");
  EXPECT_EQ(input.currentState, InputState::None);
  EXPECT_THAT(chosen, IsEmpty());
}

struct PromotionCase {
  bool leftAlt;
  int expectedFlag;
};
void PrintTo(const PromotionCase& c, std::ostream* out) { *out << (c.leftAlt ? "left Alt held" : "no Alt"); }

class MoveInputPromotion : public MoveInputTest, public ::testing::WithParamInterface<PromotionCase> {};

TEST_P(MoveInputPromotion, GivesTheQueenOrWithAltTheKnight) {
  // Both a straight promotion and a capturing one.
  Load("1r5k/P7/8/8/8/8/8/K7 w - - 0 1");
  // The pawn can step to a8 or take the rook on b8. On either square the four promotions share the
  // same start and target, so the Alt key decides which of them is chosen.
  scene.input.leftAlt = GetParam().leftAlt;
  for (const std::string target : {"a8", "b8"}) {
    // Both targets start from a7, which works because the first choice was never played on the
    // board.
    chosen.clear();
    input.TryMakeMove(At("a7"), At(target));
    ASSERT_EQ(chosen.size(), 1u) << target;
    EXPECT_EQ(chosen[0].MoveFlag(), GetParam().expectedFlag) << target;
    EXPECT_EQ(BoardRepresentation::SquareNameFromIndex(chosen[0].TargetSquare()), target);
  }
}

INSTANTIATE_TEST_SUITE_P(Promotion, MoveInputPromotion,
                         ::testing::Values(PromotionCase{false, Move::Flag::PromoteToQueen},
                                           PromotionCase{true, Move::Flag::PromoteToKnight}));

TEST_F(MoveInputTest, TryMakeMoveFindsSpecialMovesAndRejectsPinnedOnes) {
  // White may castle, and d6 is the en passant square behind the black pawn on d5. Castling is
  // asked for as the king's two-square step, and the flags show that the legal moves were found
  // from the squares alone.
  Load("r3k2r/8/8/3pP3/8/8/3B4/R3K2R w KQkq d6 0 1");
  input.TryMakeMove(At("e1"), At("g1"));
  input.TryMakeMove(At("e5"), At("d6"));
  EXPECT_THAT(ChosenNames(), ElementsAre("e1-g1", "e5-d6"));
  EXPECT_EQ(chosen[0].MoveFlag(), Move::Flag::Castling);
  EXPECT_EQ(chosen[1].MoveFlag(), Move::Flag::EnPassantCapture);

  // The bishop stands between its king on e1 and the rook on e7. The step to d3 fits how a bishop
  // moves but would open the file.
  Load("4k3/4r3/8/8/8/8/4B3/4K3 w - - 0 1");
  chosen.clear();
  input.TryMakeMove(At("e2"), At("d3"));  // the bishop is pinned to its king
  EXPECT_THAT(chosen, IsEmpty());
}

}  // namespace
}  // namespace Chess::Game

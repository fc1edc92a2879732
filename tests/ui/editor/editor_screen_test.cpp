/*
 * Drives the problem editor as a user would, with taps, drags and pasted text, while fakes stand
 * in for the solver and the store of kept problems. The fixture wires these to the screen once and
 * shows it; each test then acts through named scene objects and reads back the draft's FEN, the
 * status texts, the button states or what the fakes recorded. Time moves only when a test runs
 * frames, and a proof ends with a result only after the test has put a verdict in the fake solver
 * and run a frame for the screen to collect it.
 */
#include "ui/editor/editor_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "board_view/piece_images.h"
#include "platform/device/in_memory_clipboard.h"
#include "ui/editor/create_editor_screen.h"
#include "ui/support/canvas_scene.h"

namespace Kora {
namespace {

using Chess::Game::ProblemVerdict;
using Runtime::InputEvent;
using Runtime::PointerButton;

// Records what the editor asks and answers when the test says the proof has ended.
class FakeSolver final : public Chess::Game::ProblemSolving {
 public:
  void Solve(const std::string& fen, int limit) override {
    asked.push_back(fen);
    this->limit = limit;
    solving = true;
  }
  bool Solving() const override { return solving; }
  // A fixed length, which the progress headline "Looking for a mate in 3…" is checked against.
  int LengthNow() const override { return 3; }
  // Gives out a verdict once, and only while a proof is running; before the test sets one, the
  // proof simply goes on. Taking it also ends the proof.
  std::optional<ProblemVerdict> TakeVerdict() override {
    if (!solving || !verdict) return std::nullopt;
    solving = false;
    // The exchange leaves the member empty. A plain move would leave the optional engaged, and the
    // next Solve would seem to finish at once with a moved-from verdict.
    return std::exchange(verdict, std::nullopt);
  }
  // Counts only calls that stop a running proof, so a cancel while idle leaves the number
  // unchanged and the tests can expect exact totals.
  void Cancel() override {
    if (solving) cancels++;
    solving = false;
  }

  std::vector<std::string> asked;
  int limit = 0;
  bool solving = false;
  int cancels = 0;
  std::optional<ProblemVerdict> verdict;
};

// Keeps problems in memory, by their FEN, and tells what was exported.
class FakeShelf final : public Chess::Game::ProblemShelf {
 public:
  int Count() const override { return static_cast<int>(fens.size()); }
  std::string FenOf(int index) const override { return fens.at(index); }
  // Returns -1 for a position that is not kept. Keep does not look for duplicates; of two equal
  // FENs the first is found.
  int IndexOf(const std::string& fen) const override {
    const auto found = std::find(fens.begin(), fens.end(), fen);
    return found == fens.end() ? -1 : static_cast<int>(found - fens.begin());
  }
  bool Keep(const std::string& fen, const std::vector<Chess::Move>& line) override {
    fens.push_back(fen);
    lines.push_back(line);
    return true;
  }
  void Delete(int index) override { fens.erase(fens.begin() + index); }
  void Export(int index) override { exported.push_back(index); }

  std::vector<std::string> fens;
  std::vector<std::vector<Chess::Move>> lines;
  std::vector<int> exported;
};

class EditorScene : public Testing::CanvasScene {
 protected:
  EditorScene()
      : editor(CreateEditorScreen(canvas->Object(), tweens, clipboard, Chess::Game::PieceThemeFromFolder(),
                                  LoadMenuLook(MenuAssetPath("editor.json")))) {
    // The fakes are connected before the screen is first shown, and one frame runs so that the
    // tests start from a screen that has been updated.
    editor.Follow(solver, shelf);
    editor.show(true);
    Frames(1);
  }

  // Looks from the screen itself first, then under Board, then under Palette; the first hit wins,
  // so a name should be unique across the three.
  Runtime::SceneObject& Named(const std::string& name) const {
    Runtime::SceneObject* found = editor.Object().FindChild(name);
    for (const char* part : {"Board", "Palette"})
      if (!found) found = editor.Object().FindChild(part)->FindChild(name);
    EXPECT_TRUE(found) << name;
    return *found;
  }
  // A finger from the middle of one object to the middle of another, over a few frames.
  void Drag(const std::string& from, const std::string& to) {
    const Chess::Game::ScreenPoint start = CentreOf(Named(from));
    const Chess::Game::ScreenPoint end = CentreOf(Named(to));
    // The pointer is moved to the start before the press in the same frame, so the press lands on
    // the object to be dragged. The halfway point, the end and the release then get a frame each,
    // which makes this a drag and not a tap.
    Frame({InputEvent::Moved(start), InputEvent::Down(PointerButton::Primary, start)});
    Frame({InputEvent::Moved({(start.x + end.x) * 0.5f, (start.y + end.y) * 0.5f})});
    Frame({InputEvent::Moved(end)});
    Frame({InputEvent::Up(PointerButton::Primary, end)});
  }
  std::string Headline() const { return Named("Status").FindChild("Headline")->GetComponent<Runtime::Ui::Text>()->text; }
  std::string Detail() const { return Named("Status").FindChild("Detail")->GetComponent<Runtime::Ui::Text>()->text; }

  Platform::InMemoryClipboard clipboard;
  FakeSolver solver;
  FakeShelf shelf;
  // Must stay below the clipboard: members are initialised in the order they are declared, and the
  // clipboard is passed in when the editor is created.
  EditorScreen& editor;
};

TEST_F(EditorScene, PiecesAreDraggedOntoTheBoardBetweenSquaresAndOffIt) {
  Drag("PaletteWhiteKing", "SquareG1");
  Drag("PaletteBlackKing", "SquareH8");
  Drag("PaletteWhiteRook", "SquareA1");
  EXPECT_EQ(editor.Draft().Fen(), "7k/8/8/8/8/8/8/R5K1 w - - 0 1");
  Drag("SquareA1", "SquareA8");
  EXPECT_EQ(editor.Draft().Fen(), "R6k/8/8/8/8/8/8/6K1 w - - 0 1");
  // Off the board the piece is gone; a palette piece let go off the board adds nothing.
  Drag("SquareA8", "PaletteBlackPawn");
  Drag("PaletteWhiteQueen", "Solve");
  EXPECT_EQ(editor.Draft().Fen(), "7k/8/8/8/8/8/8/6K1 w - - 0 1");
}

TEST_F(EditorScene, TheBoardTurnedStillDropsOnTheSquareUnderTheFinger) {
  Tap(Named("Flip"));
  ASSERT_TRUE(editor.Flipped());
  const Runtime::Ui::Rect a1 = Named("SquareA1").GetComponent<Runtime::Ui::RectTransform>()->ScreenRect();
  const Runtime::Ui::Rect h8 = Named("SquareH8").GetComponent<Runtime::Ui::RectTransform>()->ScreenRect();
  EXPECT_GT(a1.x, h8.x) << "a1 is on the right, seen from Black";
  EXPECT_GT(a1.y, h8.y) << "and at the top";
  Drag("PaletteBlackQueen", "SquareC7");
  // Squares count from a1 = 0 along each rank, so c7 is 6 * 8 + 2 = 50. Had the drop ignored the
  // turned board, the queen would stand on the opposite square, 63 - 50 = 13, which is f2.
  EXPECT_EQ(editor.Draft().PieceOn(50), 'q');
}

TEST_F(EditorScene, ARefusedPositionShowsTheReasonAndIsNeverSolved) {
  Drag("PaletteWhiteKing", "SquareE1");
  Tap(Named("Solve"));
  // The refusal has to come before the solver is asked, so no request at all may be recorded.
  EXPECT_TRUE(solver.asked.empty());
  EXPECT_EQ(Headline(), "Not a position");
  EXPECT_EQ(Detail(), "There must be exactly one black king");
}

TEST_F(EditorScene, APastedPositionIsSolvedAndTheVerdictShown) {
  clipboard.SetText("not a position");
  Tap(Named("Paste"));
  EXPECT_EQ(Headline(), "The clipboard holds no position");
  // The draft was empty before the refused paste and must still be.
  EXPECT_EQ(editor.Draft().Fen(), "8/8/8/8/8/8/8/8 w - - 0 1");

  clipboard.SetText("6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1\n");
  Tap(Named("Paste"));
  EXPECT_EQ(editor.Draft().PieceOn(3), 'R');
  Tap(Named("Solve"));
  // The solver receives the FEN without the line break that ended the pasted text.
  ASSERT_EQ(solver.asked, std::vector<std::string>{"6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1"});
  EXPECT_EQ(solver.limit, 5);
  EXPECT_FALSE(Named("Solve").ActiveSelf()) << "Cancel stands in Solve's place";
  EXPECT_TRUE(Named("Cancel").ActiveSelf());
  // Longer than a moment, the progress says which length is being proven.
  Seconds(0.5f);
  EXPECT_EQ(Headline(), "Looking for a mate in 3…");
  // The first number is the length of the mate, shown as "Mate in 1"; the single entry in the list
  // of keys becomes the detail line.
  solver.verdict = ProblemVerdict{ProblemVerdict::Outcome::Mate, 1, 5, {"Rd8#"}, {}, ""};
  Frames(1);
  EXPECT_EQ(Headline(), "Mate in 1");
  EXPECT_EQ(Detail(), "Key Rd8#");
  EXPECT_TRUE(Named("Solve").ActiveSelf());
}

TEST_F(EditorScene, CancelBackAndAnEditCallTheProofOff) {
  clipboard.SetText("6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1");
  Tap(Named("Paste"));
  Tap(Named("Solve"));
  Tap(Named("Cancel"));
  EXPECT_EQ(solver.cancels, 1);
  EXPECT_EQ(Headline(), "Stopped");
  Tap(Named("Solve"));
  Drag("PaletteWhitePawn", "SquareA2");
  // The drag alone must stop the proof, with no tap on Cancel. Each of the three ways out adds
  // exactly one to the count, so it reads 1, 2, 3.
  EXPECT_EQ(solver.cancels, 2) << "the proof was of the position before the edit";
  Tap(Named("Solve"));
  editor.hide(true, true);
  EXPECT_EQ(solver.cancels, 3);
}

// Tells whether a button can be pressed, which is separate from whether it is shown. The object
// must carry a Button.
bool Interactable(const Runtime::SceneObject& object) {
  return object.GetComponent<Runtime::Ui::Button>()->interactable;
}

TEST_F(EditorScene, OnlyASoundProblemIsKeptAndAKeptOneIsDeletedOrExported) {
  const std::string fen = "KR5Q/8/8/2Np4/N1k5/1r1r4/B7/4b3 w - - 0 1";
  clipboard.SetText(fen);
  Tap(Named("Paste"));
  EXPECT_FALSE(Interactable(Named("Keep"))) << "nothing is proven yet";
  EXPECT_FALSE(Interactable(Named("Delete")));
  Tap(Named("Solve"));
  // The knight's move from c5 (4 * 8 + 2 = 34) to d7 (6 * 8 + 3 = 51), the same move as the key
  // "Nd7" in the verdicts.
  const Chess::Move key = Chess::Move(34, 51);
  // Two keys solve this one, which makes it cooked; the sound verdict further down differs in
  // having a single key.
  ProblemVerdict cooked{ProblemVerdict::Outcome::Mate, 2, 5, {"Nd7", "Qh3"}, {}, ""};
  solver.verdict = cooked;
  Frames(1);
  EXPECT_FALSE(Interactable(Named("Keep"))) << "a cooked problem is not kept";

  Tap(Named("Solve"));
  solver.verdict = ProblemVerdict{ProblemVerdict::Outcome::Mate, 2, 5, {"Nd7"}, {}, "Nb2#", {key}};
  Frames(1);
  ASSERT_TRUE(Interactable(Named("Keep")));
  Tap(Named("Keep"));
  EXPECT_EQ(shelf.fens, std::vector<std::string>{fen});
  EXPECT_EQ(shelf.lines.front(), std::vector<Chess::Move>{key}) << "kept with the line the solver proved";
  EXPECT_EQ(Headline(), "Kept in My problems");
  EXPECT_FALSE(Interactable(Named("Keep"))) << "kept once";
  EXPECT_TRUE(Interactable(Named("Export")));
  Tap(Named("Export"));
  EXPECT_EQ(shelf.exported, std::vector<int>{0});

  // Another position, then back to the kept one through the browse buttons.
  Tap(Named("Clear"));
  EXPECT_FALSE(Interactable(Named("Delete")));
  Tap(Named("NextKept"));
  EXPECT_EQ(editor.Draft().Fen(), fen);
  // The headline counts from 1, while the shelf's own index, as in the export above, starts at 0.
  EXPECT_EQ(Headline(), "My problems 1 / 1");
  Tap(Named("Delete"));
  EXPECT_TRUE(shelf.fens.empty());
  EXPECT_FALSE(Interactable(Named("NextKept")));
}

}  // namespace
}  // namespace Kora

/*
 * Runs the position editor: buttons and drags change one draft, and the screen is redrawn from it.
 * Edits go through Edited, which stops a running proof, drops the verdict and writes the ready
 * status, so a caller with its own message writes it afterwards. Solve passes the draft's FEN to
 * the solver, Update polls for the verdict frame by frame, and a sound verdict lets Keep store the
 * draft. Solver and shelf are null until Follow is called, so the methods that use them check
 * first.
 */
#include "ui/editor/editor_screen.h"

#include "runtime/scene.h"
#include "runtime/scene_object.h"
#include "ui/editor/drag_relay.h"
#include "ui/editor/verdict_text.h"

namespace Kora {
namespace {

// The limit the editor proves to: mates in one to five.
constexpr int kLongestMate = 5;

}  // namespace

// The parts must be built already, because they are dereferenced here without a check.
EditorScreen::EditorScreen(Runtime::TweenManager& tweens, Platform::Clipboard& clipboard, MenuLook look, Parts parts)
    : Screen(tweens), clipboard_(clipboard), look_(std::move(look)), parts_(std::move(parts)) {
  screenId = "editor";
  solvingDelay = look_.Number("progressDelay", solvingDelay);
  parts_.sideToMove.button->onClick.Add([this] {
    draft_.SetWhiteToMove(!draft_.WhiteToMove());
    Edited();
  });
  for (int i = 0; i < 4; i++) {
    // `i` follows PositionDraft::castlingLetters, so button 0 switches White's kingside right.
    parts_.castling[i].button->onClick.Add([this, i] {
      draft_.SetCastlingRight(i, !draft_.CastlingRight(i));
      Edited();
    });
  }
  parts_.clear->onClick.Add([this] {
    draft_.Clear();
    Edited();
  });
  // Turning the board changes only the view, so it skips Edited: a running proof goes on and the
  // verdict stays.
  parts_.flip->onClick.Add([this] {
    flipped_ = !flipped_;
    PlaceSquares();
  });
  parts_.paste->onClick.Add([this] { Paste(); });
  parts_.solve->onClick.Add([this] { Solve(); });
  parts_.cancel->onClick.Add([this] { CancelSolve(); });
  parts_.keep->onClick.Add([this] { Keep(); });
  parts_.remove->onClick.Add([this] { Delete(); });
  parts_.exportKept->onClick.Add([this] { Export(); });
  parts_.previousKept->onClick.Add([this] { Browse(-1); });
  parts_.nextKept->onClick.Add([this] { Browse(1); });
  for (int letter = 0; letter < 12; letter++) {
    Runtime::SceneObject& cell = parts_.palette[letter]->Object();
    // Palette and board share Carry and Drop and differ only in the pick-up, which sets
    // carriedFrom_ so that Drop can tell them apart.
    cell.AddComponent<DragRelay>([this, letter](Runtime::Vec2 at) { PickUpFromPalette(letter, at); },
                                 [this](Runtime::Vec2 at) { Carry(at); }, [this](Runtime::Vec2 at) { Drop(at); });
  }
  parts_.board->Object().AddComponent<DragRelay>([this](Runtime::Vec2 at) { PickUpFromBoard(at); },
                                                 [this](Runtime::Vec2 at) { Carry(at); },
                                                 [this](Runtime::Vec2 at) { Drop(at); });
  parts_.carried->Object().SetActive(false);
  PlaceSquares();
  // With no shelf yet, this also leaves keep, delete, export and browse disabled until Follow.
  ShowDraft();
  ShowSolving(false);
  ShowStatus(look_.Text("ready"), look_.Text("readyDetail"));
}

// Takes the point into the board's own space and scales it to eighths. On a board 400 wide and
// high, a point 130 across and 60 up gives column 2, row 1: square 10, or 53 when flipped.
std::optional<int> EditorScreen::SquareAt(Runtime::Vec2 screen) const {
  const Runtime::Ui::Rect local = parts_.board->LocalRect();
  // A board without a size would make the divisions below divide by zero.
  if (local.width <= 0.0f || local.height <= 0.0f) return std::nullopt;
  const Runtime::Vec2 at = parts_.board->ScreenPlacement().Inverse(screen);
  const int column = static_cast<int>((at.x - local.x) / local.width * 8.0f);
  const int row = static_cast<int>((at.y - local.y) / local.height * 8.0f);
  // The cast rounds towards zero, so a point just left of the board also gets column 0; only
  // comparing the coordinates catches it. The far edge gives 8 and is refused too.
  if (at.x < local.x || at.y < local.y || column > 7 || row > 7) return std::nullopt;
  return flipped_ ? (7 - row) * 8 + (7 - column) : row * 8 + column;
}

// The inverse of SquareAt's mapping, so both must change together. Flipped, square 0 goes to
// column 7, row 7, with anchors from 0.875 to 1.
void EditorScreen::PlaceSquares() {
  for (int square = 0; square < 64; square++) {
    const int column = flipped_ ? 7 - square % 8 : square % 8;
    const int row = flipped_ ? 7 - square / 8 : square / 8;
    Runtime::Ui::RectTransform& rect = *parts_.squares[square];
    rect.SetAnchors({column / 8.0f, row / 8.0f}, {(column + 1) / 8.0f, (row + 1) / 8.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
  }
}

// The draft keeps the piece until Drop; only its image is hidden. A press on an empty square picks
// up nothing, and Carry and Drop then do nothing.
void EditorScreen::PickUpFromBoard(Runtime::Vec2 screen) {
  const std::optional<int> square = SquareAt(screen);
  if (!square || draft_.PieceOn(*square) == ' ') return;
  carriedPiece_ = draft_.PieceOn(*square);
  carriedFrom_ = square;
  parts_.pieces[*square]->Object().SetActive(false);
  Carry(screen);
}

void EditorScreen::PickUpFromPalette(int letter, Runtime::Vec2 screen) {
  carriedPiece_ = PositionDraft::pieceLetters[letter];
  // No source square tells Drop that the piece is new and that nothing has to leave the board.
  carriedFrom_.reset();
  Carry(screen);
}

void EditorScreen::Carry(Runtime::Vec2 screen) {
  if (carriedPiece_ == ' ') return;
  // Sprites are stored in the order of pieceLetters, so the letter's index finds its image: 'N' is
  // 4, 'k' is 6.
  const size_t letter = PositionDraft::pieceLetters.find(carriedPiece_);
  parts_.carriedImage->sprite = parts_.pieceSprites[letter];
  const Runtime::Ui::Rect board = parts_.board->LocalRect();
  const float size = board.width / 8.0f;
  parts_.carried->SetSizeDelta({size, size});
  const Runtime::Vec2 at = parts_.screenRect->ScreenPlacement().Inverse(screen);
  const Runtime::Ui::Rect whole = parts_.screenRect->LocalRect();
  // Measured from the screen rect's corner: with the corner at x -300 and the pointer at -100, the
  // piece goes to 200.
  parts_.carried->SetAnchoredPosition({at.x - whole.x, at.y - whole.y});
  parts_.carried->Object().SetActive(true);
}

// A piece dropped on a square stands there; one carried off the board leaves it, and a palette
// piece dropped anywhere else is put back.
void EditorScreen::Drop(Runtime::Vec2 screen) {
  if (carriedPiece_ == ' ') return;
  const std::optional<int> square = SquareAt(screen);
  if (carriedFrom_ && !square)
    draft_.Put(*carriedFrom_, ' ');
  else if (carriedFrom_)
    draft_.Move(*carriedFrom_, *square);
  else if (square)
    draft_.Put(*square, carriedPiece_);
  carriedPiece_ = ' ';
  carriedFrom_.reset();
  parts_.carried->Object().SetActive(false);
  // Redrawing from the draft also brings back the image hidden at pick-up when the piece returns
  // to its own square.
  Edited();
}

void EditorScreen::Paste() {
  if (const std::optional<std::string> refusal = draft_.Paste(clipboard_.GetText())) {
    const StatusLines lines = RefusalLines(*refusal, look_);
    // Must come before ShowStatus, since stopping a proof writes its own status. The draft is
    // unchanged after a refusal, so its verdict stays.
    CancelSolve();
    ShowStatus(look_.Text("pasteRefused"), lines.detail);
    return;
  }
  Edited();
  ShowStatus(look_.Text("pasted"), look_.Text("readyDetail"));
}

void EditorScreen::Solve() {
  // Checked before the solver is looked at, so it gets only accepted positions and a refusal shows
  // even without a solver.
  if (const std::optional<std::string> refusal = draft_.Refusal()) {
    const StatusLines lines = RefusalLines(*refusal, look_);
    ShowStatus(lines.headline, lines.detail);
    return;
  }
  if (!solver_) return;
  solver_->Solve(draft_.Fen(), kLongestMate);
  solvingSeconds_ = 0.0f;
  ShowSolving(true);
  ShowStatus(look_.Text("solvingSoon"), "");
}

// With no proof running the status is left alone, so callers need not ask first. The buttons are
// reset either way.
void EditorScreen::CancelSolve() {
  if (solver_ && solver_->Solving()) {
    solver_->Cancel();
    ShowStatus(look_.Text("cancelled"), look_.Text("readyDetail"));
  }
  ShowSolving(false);
}

// The verdict is taken only while the solver reports Solving, so that must stay true until
// TakeVerdict has handed it over.
void EditorScreen::Update() {
  if (!solver_ || !solver_->Solving()) return;
  if (std::optional<Chess::Game::ProblemVerdict> verdict = solver_->TakeVerdict()) {
    ShowSolving(false);
    const StatusLines lines = VerdictLines(*verdict, look_);
    ShowStatus(lines.headline, lines.detail);
    verdict_ = std::move(verdict);
    // Comes after verdict_ is set, because ShowShelf reads it to decide whether keep is enabled.
    ShowShelf();
    return;
  }
  // A proof that ends within a moment needs no progress; a longer one says which length it is on.
  solvingSeconds_ += GetScene().DeltaTime();
  if (solvingSeconds_ >= solvingDelay)
    ShowStatus(Filled(look_.Text("solving"), "n", std::to_string(solver_->LengthNow())), look_.Text("solvingDetail"));
}

void EditorScreen::OnShowing() {
  Screen::OnShowing();
  ShowDraft();
}

void EditorScreen::OnHiding() {
  Screen::OnHiding();
  CancelSolve();
}

// The order matters: the verdict goes before ShowDraft, which updates the keep button from it, and
// the status comes last to replace the one CancelSolve may have written.
void EditorScreen::Edited() {
  CancelSolve();
  verdict_.reset();
  ShowDraft();
  ShowStatus(look_.Text("ready"), look_.Text("readyDetail"));
}

void EditorScreen::ShowDraft() {
  for (int square = 0; square < 64; square++) {
    const char piece = draft_.PieceOn(square);
    Runtime::Ui::Image& image = *parts_.pieces[square];
    image.Object().SetActive(piece != ' ');
    // An empty square has no letter to find, so it keeps its old sprite, hidden.
    if (piece != ' ') image.sprite = parts_.pieceSprites[PositionDraft::pieceLetters.find(piece)];
  }
  parts_.sideToMove.label->text = look_.Text(draft_.WhiteToMove() ? "whiteToMove" : "blackToMove");
  for (int i = 0; i < 4; i++) ShowToggle(parts_.castling[i], draft_.CastlingRight(i));
  ShowShelf();
}

// Keep needs a sound verdict and a draft not yet on the shelf; delete and export need one that is.
// Call it after any change to the draft, the verdict or the shelf.
void EditorScreen::ShowShelf() {
  const bool kept = shelf_ && shelf_->IndexOf(draft_.Fen()) >= 0;
  parts_.keep->interactable = shelf_ && !kept && verdict_ && verdict_->Sound();
  parts_.remove->interactable = kept;
  parts_.exportKept->interactable = kept;
  const bool any = shelf_ && shelf_->Count() > 0;
  parts_.previousKept->interactable = any;
  parts_.nextKept->interactable = any;
}

void EditorScreen::Keep() {
  if (!shelf_ || !verdict_ || !verdict_->Sound()) return;
  // A false result means that nothing was stored, and the status says so.
  if (shelf_->Keep(draft_.Fen(), verdict_->line))
    ShowStatus(look_.Text("kept"), Filled(look_.Text("keptDetail"), "n", std::to_string(shelf_->Count())));
  else
    ShowStatus(look_.Text("notKept"), look_.Text("notKeptDetail"));
  ShowShelf();
}

void EditorScreen::Delete() {
  const int index = shelf_ ? shelf_->IndexOf(draft_.Fen()) : -1;
  if (index < 0) return;
  shelf_->Delete(index);
  // Stepping back one makes the next button land on the deleted index again: after deleting 2,
  // browsed_ is 1 and the next step gives 2.
  browsed_ = index - 1;
  ShowStatus(look_.Text("deleted"), look_.Text("readyDetail"));
  ShowShelf();
}

void EditorScreen::Export() {
  // Looked up by the draft's FEN, not browsed_, because the draft may have been edited since it
  // was browsed.
  const int index = shelf_ ? shelf_->IndexOf(draft_.Fen()) : -1;
  if (index < 0) return;
  shelf_->Export(index);
  ShowStatus(look_.Text("exported"), look_.Text("exportedDetail"));
}

void EditorScreen::Browse(int step) {
  if (!shelf_ || shelf_->Count() == 0) return;
  const int count = shelf_->Count();
  // The remainder of a negative number is negative in C++, hence the added count: with three
  // problems, one step back from 0 gives -1, then 2.
  browsed_ = ((browsed_ + step) % count + count) % count;
  // A refused problem leaves the draft as it was, but browsed_ has moved, so the next press goes
  // on past it.
  if (draft_.Paste(shelf_->FenOf(browsed_))) return;
  Edited();
  ShowStatus(Filled(Filled(look_.Text("browsed"), "n", std::to_string(browsed_ + 1)), "count", std::to_string(count)),
             look_.Text("browsedDetail"));
}

void EditorScreen::ShowToggle(const Toggle& toggle, bool on) const {
  toggle.fill->colour = on ? look_.colours.accent : look_.colours.surface;
  toggle.label->colour = on ? look_.colours.onAccent : look_.colours.text;
}

void EditorScreen::ShowStatus(const std::string& headline, const std::string& detail) {
  parts_.headline->text = headline;
  parts_.detail->text = detail;
}

// Solve and cancel take turns: exactly one of them is active.
void EditorScreen::ShowSolving(bool solving) {
  parts_.solve->Object().SetActive(!solving);
  parts_.cancel->Object().SetActive(solving);
}

}  // namespace Kora

/*
 * Shows a line of moves as a row of tappable pills and replays any point of that line on the
 * board. Follow runs each frame and takes over the game's line when it differs, unless a solution
 * is shown; ShowSolution puts a stored line in its place until Reset or ReturnToGame. Steps and
 * taps end in GoTo, which passes a clamped ply count to ShowOnBoard. The count shownPlies_ ties it
 * together: Arrange reads it to choose and mark the visible pills, and the board position is
 * rebuilt from it.
 */
#include "ui/game_screen/move_list_view.h"

#include <algorithm>

#include "board_view/arrow_drawer.h"
#include "board_view/board_ui.h"
#include "chess/board_representation.h"
#include "chess/pgn_creator.h"
#include "runtime/canvas/rect_transform.h"
#include "runtime/scene.h"
#include "ui/widgets/ui_nodes.h"

namespace Kora {
namespace {

using Chess::Game::Colour;

// Between two moves of the line, and inside a move's pill on either side of its text.
constexpr float kTokenGap = 4.0f;
constexpr float kTokenPadding = 8.0f;
// A generous width of one character of the list's type, in shares of its size: a move is never
// drawn smaller than its size to fit its pill.
constexpr float kCharacterWidth = 0.62f;

// A number of 0 means the move is written without one. Number 3 with blackMove set and a wrong
// "Nc6" gives "3...Nc6?".
std::string TextOf(const Chess::NumberedNotation& move, bool wrong) {
  std::string text;
  if (move.number != 0) text = std::to_string(move.number) + (move.blackMove ? "..." : ".");
  return text + move.san + (wrong ? "?" : "");
}

Runtime::Vec2 Centre(const Chess::Game::BoardUI& board, int square) {
  const Chess::Game::WorldPoint point = board.PositionFromCoord(Chess::BoardRepresentation::CoordFromIndex(square), 0.0f);
  return {point.x, point.y};
}

}  // namespace

MoveListView::MoveListView(const GameScreenLook& look, MoveListParts parts) : look_(look), parts_(parts) {}

// The line is compared before it is taken because SetLine moves the choice to the last move;
// taking it every frame would undo each step the player makes after the game.
void MoveListView::Follow(const Chess::Game::MoveLine& attempt, bool ended) {
  ended_ = ended;
  const bool steppable = Steppable();
  for (Runtime::Ui::Button* button : {parts_.back, parts_.forward})
    if (button && button->interactable != steppable) button->interactable = steppable;
  if (!solution_ && (attempt.fen != line_.fen || attempt.moves != line_.moves || attempt.wrongPly != line_.wrongPly))
    SetLine(attempt);
  if (!parts_.strip) return;
  const float width = parts_.strip->GetComponent<Runtime::Ui::RectTransform>()->Size().x;
  // The width starts at -1, so the first frame with a strip lays the moves out.
  if (width != arrangedWidth_) Arrange();
}

// The start position goes on the board first, without animation, so that the first move has its
// own position to slide from. A line without moves stops at the start.
void MoveListView::ShowSolution(Chess::Game::MoveLine line) {
  solution_ = true;
  SetLine(std::move(line));
  ShowOnBoard(0, false);
  if (!line_.moves.empty()) ShowOnBoard(1, true);
}

void MoveListView::Reset() {
  ClearArrows();
  solution_ = false;
  // Whatever the game's line now is, it is taken afresh on the next frame.
  line_ = {};
  texts_.clear();
  shownPlies_ = 0;
  Arrange();
}

void MoveListView::ReturnToGame(const Chess::Game::MoveLine& attempt) {
  if (!Browsing()) return;
  solution_ = false;
  SetLine(attempt);
  // SetLine has just put the choice on the last move, so this shows the end of the attempt. The
  // arrow it draws is removed again, since arrows belong to browsing.
  ShowOnBoard(shownPlies_, false);
  ClearArrows();
}

void MoveListView::Step(int delta) { GoTo(shownPlies_ + delta); }

void MoveListView::GoTo(int plies) {
  if (!Steppable()) return;
  const int target = std::clamp(plies, 0, static_cast<int>(line_.moves.size()));
  if (target == shownPlies_) return;
  // Just a single step forward slides the piece. Going from 2 to 3 is animated; 3 to 2 or 2 to 5
  // is set at once, as the last move alone would not explain the change.
  ShowOnBoard(target, target == shownPlies_ + 1);
}

// Changes the list and leaves the board alone; callers that want the board to follow call
// ShowOnBoard after it. Without a FEN there is nothing to number the moves from, so the texts stay
// empty.
void MoveListView::SetLine(Chess::Game::MoveLine line) {
  line_ = std::move(line);
  texts_.clear();
  const std::vector<Chess::NumberedNotation> notation =
      line_.fen.empty() ? std::vector<Chess::NumberedNotation>{} : Chess::PGNCreator::LineNotation(line_.fen, line_.moves);
  for (size_t ply = 0; ply < notation.size(); ++ply)
    texts_.push_back(TextOf(notation[ply], static_cast<int>(ply) == line_.wrongPly));
  shownPlies_ = static_cast<int>(line_.moves.size());
  Arrange();
}

// Expects plies between 0 and the number of moves. The list is arranged before the board is looked
// up, so it follows the choice even in a scene without a board.
void MoveListView::ShowOnBoard(int plies, bool animate) {
  shownPlies_ = plies;
  Arrange();
  if (!parts_.strip) return;
  Chess::Game::BoardUI* board = parts_.strip->GetScene().FindComponent<Chess::Game::BoardUI>();
  if (!board) return;
  Chess::Board& position = positions_[nextPosition_];
  nextPosition_ = 1 - nextPosition_;
  // The position is replayed from the line's start each time, so stepping back needs no undoing of
  // moves.
  position.LoadPosition(line_.fen);
  for (int ply = 0; ply < plies; ++ply) position.MakeMove(line_.moves[ply]);
  if (plies == 0)
    board->UpdatePosition(position);
  else
    board->OnMoveMade(position, line_.moves[plies - 1], animate);
  ClearArrows();
  Chess::Game::ArrowDrawer* arrows = board->Object().GetComponentInChildren<Chess::Game::ArrowDrawer>();
  if (!arrows || plies == 0) return;
  const Chess::Move move = line_.moves[plies - 1];
  // The line starts with the solver's move.
  const Colour colour = (plies - 1) % 2 == 0 ? arrows->arrowColA : arrows->arrowColB;
  arrows->CreateArrow(Centre(*board, move.StartSquare()), Centre(*board, move.TargetSquare()), colour);
}

void MoveListView::ClearArrows() {
  if (!parts_.strip) return;
  if (auto* board = parts_.strip->GetScene().FindComponent<Chess::Game::BoardUI>())
    if (auto* arrows = board->Object().GetComponentInChildren<Chess::Game::ArrowDrawer>()) arrows->ClearArrows();
}

float MoveListView::WidthOf(const std::string& text) const {
  // At a body size of 16, the six characters of "12.Nf3" take 6 * 0.62 * 16 + 2 * 8 = 75.52 units.
  return static_cast<float>(text.size()) * kCharacterWidth * look_.type.body + 2.0f * kTokenPadding;
}

// The chosen move first, then as many before it as fit (the line so far), then after it.
void MoveListView::Arrange() {
  if (!parts_.strip) return;
  const float room = parts_.strip->GetComponent<Runtime::Ui::RectTransform>()->Size().x;
  arrangedWidth_ = room;
  const int count = static_cast<int>(texts_.size());
  // At the start position no move is chosen, and the clamp takes the first one as the anchor. It
  // is not marked, because the marking below compares with shownPlies_ - 1, which is then -1.
  const int chosen = std::clamp(shownPlies_ - 1, 0, std::max(count - 1, 0));
  int first = chosen;
  // The range starts out empty, with last before first, and stays so when there are no moves or
  // the chosen one is wider than the strip.
  int last = chosen - 1;
  float used = 0.0f;
  auto fits = [&](int index) { return used + (used > 0.0f ? kTokenGap : 0.0f) + WidthOf(texts_[index]) <= room; };
  if (count > 0 && fits(chosen)) {
    // With 200 units of room and pills of 60, choosing the fifth of six moves adds up to 60, 124
    // and 188; another would need 252. The third to fifth moves show, and nothing is left for the
    // sixth.
    used = WidthOf(texts_[chosen]);
    last = chosen;
    while (first > 0 && fits(first - 1)) used += kTokenGap + WidthOf(texts_[--first]);
    while (last + 1 < count && fits(last + 1)) used += kTokenGap + WidthOf(texts_[++last]);
  }
  const Colour clear{0.0f, 0.0f, 0.0f, 0.0f};
  float x = 0.0f;
  // Pills are reused and not destroyed, so the loop also runs over those left from a longer line
  // and hides them.
  for (int index = 0; index < std::max(count, static_cast<int>(tokens_.size())); ++index) {
    const bool shown = index >= first && index <= last;
    if (!shown) {
      if (index < static_cast<int>(tokens_.size())) tokens_[index].object->SetActive(false);
      continue;
    }
    Token& token = TokenAt(index);
    const float width = WidthOf(texts_[index]);
    auto* rect = token.object->GetComponent<Runtime::Ui::RectTransform>();
    rect->SetAnchoredPosition({x, 0.0f});
    rect->SetSizeDelta({width, look_.layout.moveListHeight - 8.0f});
    x += width + kTokenGap;
    const bool current = index == shownPlies_ - 1;
    const bool wrong = index == line_.wrongPly;
    token.text->text = texts_[index];
    token.text->bold = current;
    token.fill->colour = current ? (wrong ? look_.colours.negative : look_.colours.accent) : clear;
    token.text->colour = current ? look_.colours.onAccent
                         : wrong ? look_.colours.negative
                         : index % 2 == 0 ? look_.colours.text
                                          : look_.colours.secondaryText;
    token.object->SetActive(true);
  }
}

// Creates pills up to the index asked for. The reference holds until a later call adds to tokens_,
// so it should not be kept.
MoveListView::Token& MoveListView::TokenAt(int index) {
  while (static_cast<int>(tokens_.size()) <= index) {
    const int made = static_cast<int>(tokens_.size());
    Runtime::SceneObject& object =
        Widgets::Node(*parts_.strip, "Move" + std::to_string(made), {0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    Token token{&object, &Widgets::Fill(object, {0.0f, 0.0f, 0.0f, 0.0f}, look_.layout.buttonRadius * 0.75f, true), nullptr};
    auto& button = object.AddComponent<Runtime::Ui::Button>();
    // A tap chooses the position after the move, once the list may be stepped through.
    button.onClick.Add([this, made] { GoTo(made + 1); });
    token.text = &Widgets::Label(Widgets::Filling(object, "Text"), look_.type.body, false, look_.colours.text,
                                 Runtime::Alignment::Centre);
    tokens_.push_back(token);
  }
  return tokens_[index];
}

}  // namespace Kora

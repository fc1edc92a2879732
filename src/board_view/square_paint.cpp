/*
 * Holds what the board currently displays and derives the look of one square on request. The
 * setters only change fields, and LookOf ranks them into a single tone. Marks and check danger are
 * worked out apart from the tone, so a square can show them together.
 */
#include "board_view/square_paint.h"

namespace Chess::Game {
namespace {

// The square must be 0 to 63; a shift outside that range is undefined.
std::uint64_t Bit(int square) { return std::uint64_t{1} << square; }

}  // namespace

void SquarePaint::Reset(bool showLastMove) {
  showLastMove_ = showLastMove;
  highlighted_ = Move::InvalidMove();
  selected_.reset();
  marks_ = 0;
  captureMarks_ = 0;
}

void SquarePaint::SetLastMove(Move move) {
  lastMove_ = move;
  showLastMove_ = true;
}

void SquarePaint::ForgetLastMove() {
  // With the move invalid, toneOfMove finds no square for it even after Reset(true).
  lastMove_ = Move::InvalidMove();
  slidingFrom_.reset();
}

void SquarePaint::BeginSlide(Move move) {
  lastMove_ = move;
  showLastMove_ = true;
  slidingFrom_ = move.StartSquare();
  checkedKing_.reset();
}

void SquarePaint::EndSlide() {
  slidingFrom_.reset();
  // Replaces whatever a Reset during the slide chose, so the move shows once it has landed.
  showLastMove_ = !lastMove_.IsInvalid();
}

void SquarePaint::Select(int square) { selected_ = square; }

void SquarePaint::Mark(int square, bool capture) {
  marks_ |= Bit(square);
  if (capture) captureMarks_ |= Bit(square);
}

void SquarePaint::Highlight(Move move) { highlighted_ = move; }

void SquarePaint::SetCheck(std::optional<int> kingSquare, bool mated) {
  checkedKing_ = kingSquare;
  mated_ = mated;
}

SquareLook SquarePaint::LookOf(int square) const {
  SquareLook look;
  look.marked = (marks_ & Bit(square)) != 0;
  look.captureMark = (captureMarks_ & Bit(square)) != 0;
  // An empty checkedKing_ equals no square, so mated_ counts only while a king is set.
  if (checkedKing_ == square) look.danger = mated_ ? KingDanger::Mate : KingDanger::Check;
  auto toneOfMove = [square](Move move) -> std::optional<SquareTone> {
    if (move.IsInvalid()) return std::nullopt;
    if (move.StartSquare() == square) return SquareTone::MoveFrom;
    if (move.TargetSquare() == square) return SquareTone::MoveTo;
    return std::nullopt;
  };
  // The first match wins: selection, hint, slide, last move. While a move from 12 to 28 slides, 12
  // is MoveFrom and 28 stays Normal unless selected or hinted.
  if (selected_ == square) {
    look.tone = SquareTone::Selected;
  } else if (auto hinted = toneOfMove(highlighted_)) {
    look.tone = *hinted;
  } else if (slidingFrom_) {
    if (*slidingFrom_ == square) look.tone = SquareTone::MoveFrom;
  } else if (showLastMove_) {
    if (auto last = toneOfMove(lastMove_)) look.tone = *last;
  }
  return look;
}

}  // namespace Chess::Game

#pragma once
#include <cstdint>
#include <optional>

#include "chess/move.h"

namespace Chess::Game {

// Which of a square's theme colours it shows.
enum class SquareTone { Normal, Selected, MoveFrom, MoveTo };

// How one square is painted: its tone and the legal-target mark (a disc, or a ring on a capture).
struct SquareLook {
  SquareTone tone = SquareTone::Normal;
  bool marked = false;
  bool captureMark = false;
  friend bool operator==(SquareLook, SquareLook) = default;
};

// What the squares show, kept as state so every paint is derived from it: the last move, a move
// being slid in, a highlighted move (a hint), the selected square and the legal-target marks.
// A colour reset clears the selection, the marks and the highlight once, at the moment it is
// asked for; what is set afterwards stays, so a piece picked up while a reply slides in keeps its
// selection when the slide ends.
class SquarePaint {
 public:
  // A colour reset: selection, marks and highlight go; the last move is shown again or hidden.
  void Reset(bool showLastMove);
  // A move was made: it becomes the last move, shown at once.
  void SetLastMove(Move move);
  // A new game: the old game's last move is no longer shown, not even by a later reset.
  void ForgetLastMove();
  // While a move slides in, only its start square is highlighted; the last move shows after.
  void BeginSlide(Move move);
  void EndSlide();

  void Select(int square);
  void Mark(int square, bool capture);
  void Highlight(Move move);

  SquareLook LookOf(int square) const;

 private:
  Move lastMove_ = Move::InvalidMove();
  bool showLastMove_ = false;
  std::optional<int> slidingFrom_;
  Move highlighted_ = Move::InvalidMove();
  std::optional<int> selected_;
  std::uint64_t marks_ = 0;
  std::uint64_t captureMarks_ = 0;
};

}  // namespace Chess::Game

#pragma once
#include <cstdint>
#include <optional>

#include "chess/move.h"

namespace Chess::Game {

// Which of a square's theme colours it shows.
enum class SquareTone { Normal, Selected, MoveFrom, MoveTo };

// Whether a king in check stands on a square, and whether it is mated.
enum class KingDanger { None, Check, Mate };

// How one square is painted: its tone, the legal-target mark (a disc, or a ring on a capture) and
// the glow under a king in check.
struct SquareLook {
  SquareTone tone = SquareTone::Normal;
  bool marked = false;
  bool captureMark = false;
  KingDanger danger = KingDanger::None;
  friend bool operator==(SquareLook, SquareLook) = default;
};

// What the squares show, kept as state so every paint is derived from it: the last move, a move
// being slid in, a highlighted move (a hint), the selected square, the legal-target marks and the
// king in check.
// A colour reset clears the selection, the marks and the highlight once, at the moment it is
// asked for; what is set afterwards stays, so a piece picked up while a reply slides in keeps its
// selection when the slide ends. The check belongs to the position shown, so no reset clears it.
class SquarePaint {
 public:
  // A colour reset: selection, marks and highlight go; the last move is shown again or hidden.
  void Reset(bool showLastMove);
  // A move was made: it becomes the last move, shown at once.
  void SetLastMove(Move move);
  // A new game: the old game's last move is no longer shown, not even by a later reset.
  void ForgetLastMove();
  // While a move slides in, only its start square is highlighted; the last move shows after. The
  // move answers any check, so the check goes with it.
  void BeginSlide(Move move);
  void EndSlide();

  void Select(int square);
  void Mark(int square, bool capture);
  void Highlight(Move move);
  // The king of the side to move is in check on that square (mated when it has no move), or none is.
  void SetCheck(std::optional<int> kingSquare, bool mated);

  SquareLook LookOf(int square) const;

 private:
  Move lastMove_ = Move::InvalidMove();
  bool showLastMove_ = false;
  std::optional<int> slidingFrom_;
  Move highlighted_ = Move::InvalidMove();
  std::optional<int> selected_;
  std::uint64_t marks_ = 0;
  std::uint64_t captureMarks_ = 0;
  std::optional<int> checkedKing_;
  bool mated_ = false;
};

}  // namespace Chess::Game

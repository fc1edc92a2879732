#pragma once
#include <string>
#include <string_view>

#include "chess/board.h"
#include "chess/move.h"

namespace Chess::Game {

// A move typed on the keyboard, in SAN ("Nf3", "exd5", "O-O", "e8=Q") or in coordinates ("g1f3",
// "e7e8q"). Keys come in lower case unless Shift is held, so a piece letter may come in lower case:
// "nf3" reads as "Nf3", and "bxc3" is the b-pawn's capture when it has one, else the bishop's.
// "0-0" is castling too. A SAN text that leaves out a needed disambiguation ("Nd2" with two
// knights on d2's way) names no move.
struct TypedMove {
  // The legal move of the side to move the text names, or the invalid move.
  static Move Read(const Board& board, std::string_view text);
  // The piece a promotion names ("e8=R", "e7e8n"): 0 queen, 1 rook, 2 bishop, 3 knight (the order of
  // the promotion choice); -1 when the text names none.
  static int PromotionChoice(std::string_view text);
};

}  // namespace Chess::Game

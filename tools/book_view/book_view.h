#pragma once
#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "chess/board.h"
#include "engine/book/book.h"

namespace Tools {

struct BookMoveView {
  std::string san;  // empty when the move is not legal in the position
  std::string uci;
  int timesPlayed = 0;
  // The chance the computer player picks it: the play counts smoothed as the book smooths them.
  double probability = 0;
};

struct BookPositionView {
  std::string fen;
  uint64_t key = 0;
  int ply = 0;
  std::vector<BookMoveView> moves;  // in the book's order; empty when the position is not in the book
};

BookPositionView ViewBookPosition(const Chess::Book& book, Chess::Board& board);
void PrintBookPosition(const BookPositionView& view, int maxBookPly, std::ostream& out);

struct BookCheckReport {
  int positions = 0;
  int reached = 0;
  int moves = 0;
  // Reached positions the computer player never consults: deeper than its book ply.
  int pastMaxBookPly = 0;
  std::vector<std::string> illegalMoves;  // "move 1234 (e2e5) on <fen>"
  // Positions no walk along book moves from the start reaches: the key and its moves, "e2e4 (3), ..."
  std::vector<std::pair<uint64_t, std::string>> unreachable;
  bool Clean() const { return illegalMoves.empty() && unreachable.empty(); }
};

// Walks every book move from the start position, breadth first, through every position the book
// holds; the positions it never reaches are unreachable.
BookCheckReport CheckBook(const Chess::Book& book, int maxBookPly);
void PrintBookCheck(const BookCheckReport& report, std::ostream& out);

}  // namespace Tools

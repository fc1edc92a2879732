/*
 * Shows what an opening book holds for one position and checks a whole book by walking it. Both
 * work from a board and use its Zobrist key for lookups, and both test a stored move for legality
 * before playing it or naming it in SAN. The view and the report are filled first and printed by
 * separate functions, so the figures can be used without the text.
 */
#include "book_view.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <unordered_set>

#include "chess/fen_utility.h"
#include "chess/long_algebraic.h"
#include "chess/pgn_creator.h"

namespace Tools {

using namespace Chess;

namespace {

// The strength with which the computer player's pick smooths the play counts towards their mean.
constexpr float bookSmoothing = 0.5f;

// The legal move a move's long algebraic name reads back as is the move itself only when it is legal.
bool IsLegal(Board& board, Move move) {
  return Move::SameMove(Chess::FromLongAlgebraic(board, Chess::ToLongAlgebraic(move)), move);
}

}  // namespace

BookPositionView ViewBookPosition(const Book& book, Board& board) {
  BookPositionView view{FenUtility::CurrentFen(board), board.ZobristKey, board.plyCount, {}};
  // The view goes back with its moves empty, which PrintBookPosition reports as not in the book.
  if (!book.HasPosition(board.ZobristKey)) return view;
  const auto& moves = book.GetBookPosition(board.ZobristKey).numTimesMovePlayed;
  // Weights run parallel to the book's moves: index i means the same move in both, and the
  // smoothing works in place.
  std::vector<float> weights;
  for (const auto& entry : moves) weights.push_back(static_cast<float>(entry.numTimesPlayed));
  Book::SmoothWeights(weights, bookSmoothing);
  // Dividing by the sum turns weights into chances: smoothed weights of 3 and 1 give 0.75 and
  // 0.25. A sum of zero gives 0 instead of a division by zero.
  float total = 0;
  for (const float weight : weights) total += weight;
  for (size_t i = 0; i < moves.size(); i++) {
    const Move move = moves[i].move;
    // The empty SAN is what PrintBookPosition later reads as the mark of an illegal move.
    view.moves.push_back({IsLegal(board, move) ? PGNCreator::NotationFromMove(board, move) : "",
                          Chess::ToLongAlgebraic(move), moves[i].numTimesPlayed, total > 0 ? weights[i] / total : 0});
  }
  return view;
}

void PrintBookPosition(const BookPositionView& view, int maxBookPly, std::ostream& out) {
  out << view.fen << "\nkey " << view.key << ", ply " << view.ply;
  if (view.ply > maxBookPly) out << " (past ply " << maxBookPly << ": the computer player does not look here)";
  out << "\n";
  if (view.moves.empty()) {
    out << "not in the book\n";
    return;
  }
  for (const BookMoveView& move : view.moves) {
    char line[160];
    std::snprintf(line, sizeof line, "  %-8s %-6s played %5d  picked %5.1f%%%s\n", move.san.c_str(), move.uci.c_str(),
                  move.timesPlayed, 100 * move.probability, move.san.empty() ? "  NOT LEGAL here" : "");
    out << line;
  }
}

BookCheckReport CheckBook(const Book& book, int maxBookPly) {
  BookCheckReport report;
  report.positions = static_cast<int>(book.bookPositions.size());
  std::unordered_set<uint64_t> reached;
  // Whole boards are queued, since a key alone cannot be turned back into a position to play moves
  // on.
  std::deque<Board> queue;
  Board start;
  start.LoadPosition(std::string(FenUtility::startFen));
  if (book.HasPosition(start.ZobristKey)) {
    reached.insert(start.ZobristKey);
    queue.push_back(start);
  }
  while (!queue.empty()) {
    Board board = std::move(queue.front());
    queue.pop_front();
    // The limit itself still counts as inside the book: with a limit of 16, ply 16 is not counted
    // here and ply 17 is.
    if (board.plyCount > maxBookPly) report.pastMaxBookPly++;
    for (const auto& entry : book.GetBookPosition(board.ZobristKey).numTimesMovePlayed) {
      report.moves++;
      if (!IsLegal(board, entry.move)) {
        report.illegalMoves.push_back("move " + std::to_string(entry.move.Value()) + " (" +
                                      Chess::ToLongAlgebraic(entry.move) + ") on " + FenUtility::CurrentFen(board));
        continue;
      }
      // Plays on a copy, so the position's remaining moves still start from the same board.
      Board next = board;
      next.MakeMove(entry.move);
      // A position is marked when queued, not when taken out, so two move orders leading to it
      // queue it once and repetitions cannot keep the walk going. Positions outside the book end
      // their branch.
      if (book.HasPosition(next.ZobristKey) && reached.insert(next.ZobristKey).second) queue.push_back(std::move(next));
    }
  }
  report.reached = static_cast<int>(reached.size());
  for (const auto& [key, position] : book.bookPositions) {
    if (reached.contains(key)) continue;
    std::string moves;
    for (const auto& entry : position.numTimesMovePlayed)
      moves += (moves.empty() ? "" : ", ") + Chess::ToLongAlgebraic(entry.move) + " (" +
               std::to_string(entry.numTimesPlayed) + ")";
    report.unreachable.emplace_back(key, moves);
  }
  // Ordering by key keeps the report independent of the order in which the book's container yields
  // its positions.
  std::sort(report.unreachable.begin(), report.unreachable.end());
  return report;
}

void PrintBookCheck(const BookCheckReport& report, std::ostream& out) {
  for (const std::string& move : report.illegalMoves) out << "illegal " << move << "\n";
  for (const auto& [key, moves] : report.unreachable) out << "unreachable position " << key << ": " << moves << "\n";
  out << "positions: " << report.positions << ", reached from the start: " << report.reached
      << " (past the book ply: " << report.pastMaxBookPly << "), unreachable: " << report.unreachable.size() << "\n";
  out << "moves walked: " << report.moves << ", illegal: " << report.illegalMoves.size() << "\n";
}

}  // namespace Tools

/*
 * Runs one game between two engine processes, with its own board as the judge. Each turn first
 * tests whether the game is over, then sends the mover the opening FEN with the full move list and
 * both clocks, and checks the answer for protocol errors, lateness and legality, in that order. A
 * fault ends the game at once as a loss for the engine that made it.
 */
#include "match_game.h"

#include <algorithm>
#include <array>

#include "chess/board.h"
#include "chess/fen_utility.h"
#include "chess/long_algebraic.h"
#include "chess/move_generator.h"

namespace Tools {

using namespace Chess;

namespace {

// Games that reach this many plies are drawn rather than played on without end.
constexpr int maxPlies = 600;

// Counts the minor pieces of both sides together: a lone knight against a bare king gives 1 and
// true, while bishop against bishop gives 2 and the game goes on.
bool NoMatingMaterial(const Board& board) {
  int minors = 0;
  for (const int colour : {Board::WhiteIndex, Board::BlackIndex}) {
    if (board.pawns[colour].Count() + board.rooks[colour].Count() + board.queens[colour].Count() > 0) return false;
    minors += board.knights[colour].Count() + board.bishops[colour].Count();
  }
  return minors <= 1;
}

// The reason the game is over in this position, or "" while it goes on.
std::string Ended(Board& board, int plies) {
  MoveGenerator generator;
  // Tested before the draw rules, so a mate on the move that brings the fifty-move counter to 100
  // still counts as mate.
  if (generator.GenerateMoves(board).Empty()) return generator.InCheck() ? "checkmate" : "stalemate";
  if (board.fiftyMoveCounter >= 100) return "fifty-move rule";
  if (std::count(board.RepetitionPositionHistory.begin(), board.RepetitionPositionHistory.end(), board.ZobristKey) >= 3)
    return "threefold repetition";
  if (NoMatingMaterial(board)) return "insufficient material";
  if (plies >= maxPlies) return "game too long";
  return "";
}

std::string PositionCommand(const Opening& opening, const std::vector<std::string>& moves) {
  std::string command = "position fen " + opening.fen;
  if (!moves.empty()) command += " moves";
  for (const std::string& move : moves) command += " " + move;
  return command;
}

}  // namespace

GameRecord PlayGame(MatchEngine& white, MatchEngine& black, const Opening& opening, const TimeControl& clock) {
  GameRecord record;
  Board board;
  board.LoadPosition(opening.fen);
  record.moves = opening.moves;
  for (const std::string& text : opening.moves) board.MakeMove(Chess::FromLongAlgebraic(board, text));

  std::array<long long, 2> left{clock.baseMillis, clock.baseMillis};
  const auto lose = [&](bool whiteLoses, MatchEngine& engine, std::string kind, std::string detail) {
    record.outcome = whiteLoses ? GameRecord::Outcome::BlackWins : GameRecord::Outcome::WhiteWins;
    // Copied here because the next line moves `kind` away.
    record.reason = kind;
    record.faults.push_back({engine.Name(), std::move(kind), std::move(detail)});
    return record;
  };
  if (!white.NewGame()) return lose(true, white, "protocol error", "no readyok after ucinewgame");
  if (!black.NewGame()) return lose(false, black, "protocol error", "no readyok after ucinewgame");

  // Counts from the end of the opening, so the opening's moves do not use up `maxPlies`.
  for (int plies = 0;; plies++) {
    const std::string reason = Ended(board, plies);
    if (!reason.empty()) {
      record.reason = reason;
      // The side to move is the mated one, hence Black wins when White is to move.
      record.outcome = reason != "checkmate"      ? GameRecord::Outcome::Draw
                       : board.WhiteToMove ? GameRecord::Outcome::BlackWins
                                           : GameRecord::Outcome::WhiteWins;
      return record;
    }
    const bool whiteMoves = board.WhiteToMove;
    MatchEngine& engine = whiteMoves ? white : black;
    // A reference into `left`, so the update below shows in the next go command to either engine.
    long long& own = left[whiteMoves ? 0 : 1];
    const std::string fen = FenUtility::CurrentFen(board);
    const std::string go = "go wtime " + std::to_string(left[0]) + " btime " + std::to_string(left[1]) + " winc " +
                           std::to_string(clock.incrementMillis) + " binc " + std::to_string(clock.incrementMillis);
    const MatchEngine::Answer answer =
        engine.Think(PositionCommand(opening, record.moves), go, std::chrono::milliseconds(own + clock.marginMillis));
    if (!answer.error.empty()) return lose(whiteMoves, engine, "protocol error", answer.error + " on " + fen);
    if (answer.timedOut || answer.took.count() > own + clock.marginMillis)
      return lose(whiteMoves, engine, "time loss",
                  "no move within " + std::to_string(own) + " ms on " + fen +
                      (answer.took.count() > 0 ? " (answered after " + std::to_string(answer.took.count()) + " ms)"
                                               : " (no answer)"));
    const Move move = Chess::FromLongAlgebraic(board, answer.bestmove);
    if (move.IsInvalid()) return lose(whiteMoves, engine, "illegal move", "\"" + answer.bestmove + "\" on " + fen);
    // With 10000 ms left, a 100 ms increment and an answer after 350 ms, 9750 ms remain. The
    // increment is added after the lateness test, so it cannot rescue a late move.
    own += clock.incrementMillis - answer.took.count();
    board.MakeMove(move);
    record.moves.push_back(answer.bestmove);
  }
}

}  // namespace Tools

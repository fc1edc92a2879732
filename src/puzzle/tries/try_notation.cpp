#include "puzzle/tries/try_notation.h"

#include "chess/pgn_creator.h"

namespace Chess::Game {
namespace {

std::string San(const Board& position, Move move) {
  Board board = position;
  return PGNCreator::NotationFromMove(board, move);
}

// White's move n is "n.", Black's "n...".
std::string Numbered(int number, bool white, const std::string& san) {
  return std::to_string(number) + (white ? "." : "...") + san;
}

}  // namespace

std::string TryText(const Board& start, Move tried, Move refutation) {
  Board after = start;
  after.MakeMove(tried, true);
  const std::string reply = San(after, refutation);
  // The answer to White's first move shares its number; White's answer to Black's has the next.
  return Numbered(1, start.WhiteToMove, San(start, tried)) + "? " +
         (start.WhiteToMove ? reply : Numbered(2, true, reply)) + "!";
}

std::string KeyText(const Board& start, Move key) { return Numbered(1, start.WhiteToMove, San(start, key)) + "!"; }

std::string ThreatText(const Board& passed, Move threat) {
  return Numbered(2, passed.WhiteToMove, San(passed, threat));
}

}  // namespace Chess::Game

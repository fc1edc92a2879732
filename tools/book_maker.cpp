/*
 * Cuts PGN text into games, reads their moves, and counts these by position into an opening book.
 */
#include "book_maker.h"

#include <sstream>
#include <string>

#include "chess/board.h"
#include "chess/pgn_loader.h"
#include "chess/text.h"

namespace Tools {
namespace {

// Turns "e4 {best} e5 1-0" into "e4 e5 ", and gives an empty string when only comments and results
// are left.
std::string MovetextOnly(const std::string& text) {
  std::string kept;
  int commentDepth = 0;
  for (const char c : text) {
    if (c == '{') commentDepth++;
    else if (c == '}' && commentDepth > 0) commentDepth--;
    else if (commentDepth == 0) kept += c;
  }
  std::string movetext;
  for (const std::string_view word : Chess::Text::Words(kept))
    if (word != "*" && word != "1-0" && word != "0-1" && word != "1/2-1/2") (movetext += word) += " ";
  return movetext;
}

}  // namespace

std::vector<std::vector<Chess::Move>> ReadPgnGames(std::string_view pgn) {
  std::vector<std::vector<Chess::Move>> games;
  std::string movetext;
  const auto finish = [&] {
    const std::string moves = MovetextOnly(movetext);
    if (!moves.empty()) games.push_back(Chess::PGNLoader::MovesFromPGN(moves));
    movetext.clear();
  };
  std::istringstream lines{std::string(pgn)};
  std::string line;
  while (std::getline(lines, line)) {
    if (!line.empty() && line[0] == '[') {
      // The first tag line after some moves ends that game; the tag lines that follow find no
      // moves and add nothing.
      if (!MovetextOnly(movetext).empty()) finish();
      continue;
    }
    movetext += line + "\n";
  }
  // No tag line follows the last game, so it is closed here.
  finish();
  return games;
}

Chess::Book BuildBook(const std::vector<std::vector<Chess::Move>>& games, int maxBookPly, int minTimesPlayed) {
  Chess::Book counted;
  for (const std::vector<Chess::Move>& game : games) {
    Chess::Board board;
    board.LoadStartPosition();
    for (const Chess::Move move : game) {
      if (board.plyCount > maxBookPly) break;
      // Counted before the move is made, so the key is that of the position it is played from.
      counted.Add(board.ZobristKey, move);
      board.MakeMove(move);
    }
  }
  // A second pass, because the totals are known only after all the games.
  Chess::Book book;
  for (const auto& [key, position] : counted.bookPositions)
    for (const auto& [move, times] : position.numTimesMovePlayed)
      if (times >= minTimesPlayed) book.Add(key, move, times);
  return book;
}

}  // namespace Tools

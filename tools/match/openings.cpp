/*
 * Supplies start lines for matches, either from a text file or from random walks through the
 * opening book. Both routes replay the moves on a board, so an opening holds only moves that were
 * accepted in their position. The file route throws on the first bad line, whereas the book route
 * drops walks that end early and may return fewer openings than asked for.
 */
#include "openings.h"

#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

#include "chess/board.h"
#include "chess/fen_utility.h"
#include "chess/long_algebraic.h"
#include "chess/position_check.h"
#include "chess/seeded_random.h"
#include "engine/book/book_creator.h"

namespace Tools {

using namespace Chess;

std::vector<Opening> ReadOpenings(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::vector<Opening> openings;
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    number++;
    if (line.empty() || line[0] == '#') continue;
    const std::string where = file.string() + ":" + std::to_string(number) + ": ";
    // Without " moves" this is npos, and substr then takes the whole line as the position.
    const size_t movesAt = line.find(" moves");
    std::string position = line.substr(0, movesAt);
    Opening opening;
    opening.fen = position == "startpos" ? std::string(FenUtility::startFen) : position;
    if (const auto problem = FindPositionProblem(opening.fen)) throw std::runtime_error(where + "bad position: " + *problem);
    Board board;
    board.LoadPosition(opening.fen);
    if (movesAt != std::string::npos) {
      std::istringstream moves(line.substr(movesAt + 6));
      for (std::string text; moves >> text;) {
        const Move move = Chess::FromLongAlgebraic(board, text);
        if (move.IsInvalid()) throw std::runtime_error(where + "move " + text + " is not legal");
        board.MakeMove(move);
        opening.moves.push_back(text);
      }
    }
    openings.push_back(std::move(opening));
  }
  return openings;
}

std::vector<Opening> BookOpenings(const std::string& bookText, int count, int plies, uint64_t seed) {
  const Book book = BookCreator::LoadBookFromFile(bookText);
  // Keeps the low 31 bits so the value fits a non-negative int32_t; seeds 1 and 0x80000001
  // therefore start the same walks.
  SeededRandom random(static_cast<int32_t>(seed & 0x7FFFFFFF));
  std::vector<Opening> openings;
  // Keys of final positions, so two move orders that transpose into one position count as one
  // opening.
  std::set<uint64_t> seen;
  // Popular lines come up again and again; a bounded number of walks finds what the book offers.
  for (int walk = 0; walk < count * 50 && static_cast<int>(openings.size()) < count; walk++) {
    Board board;
    board.LoadPosition(std::string(FenUtility::startFen));
    Opening opening{std::string(FenUtility::startFen), {}};
    while (static_cast<int>(opening.moves.size()) < plies && book.HasPosition(board.ZobristKey)) {
      // The book is only trusted as far as our move generator agrees with it.
      const Move move = Chess::FromLongAlgebraic(
          board, Chess::ToLongAlgebraic(book.GetRandomBookMoveWeighted(board.ZobristKey, random)));
      if (move.IsInvalid()) break;
      opening.moves.push_back(Chess::ToLongAlgebraic(move));
      board.MakeMove(move);
    }
    // The length test comes first, so a short walk does not enter its key in `seen`. With `plies`
    // 0 each walk ends on the start position and at most one opening results.
    if (static_cast<int>(opening.moves.size()) == plies && seen.insert(board.ZobristKey).second)
      openings.push_back(std::move(opening));
  }
  return openings;
}

}  // namespace Tools

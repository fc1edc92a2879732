/*
 * Runs the "show" and "check" commands on an opening book. The settings supply the book text and
 * the book ply; --book replaces the text but not the ply. Words left over after the options name a
 * position, which PositionFrom sets up for "show" to look up and print. "check" takes no position:
 * it walks the whole book and turns the report into the exit status.
 */
#include "book_command.h"

#include <fstream>
#include <sstream>

#include "book_view.h"
#include "chess/fen_utility.h"
#include "chess/long_algebraic.h"
#include "chess/position_check.h"
#include "engine/ai_settings.h"
#include "engine/ai_settings_file.h"
#include "engine/book/book_creator.h"

namespace Tools {

using namespace Chess;

namespace {

// The position the arguments name: nothing is the start position; words holding a "/" are a FEN;
// anything else is moves in long algebraic form from the start.
bool PositionFrom(const std::vector<std::string>& words, Board& board, std::ostream& errors) {
  // A FEN given without quotes arrives as several words, so they are joined before the test. Moves
  // in long algebraic form hold no slash, which tells the two apart.
  std::string joined;
  for (const std::string& word : words) joined += (joined.empty() ? "" : " ") + word;
  if (joined.find('/') != std::string::npos) {
    if (const auto problem = FindPositionProblem(joined)) {
      errors << "book show: bad position: " << *problem << "\n";
      return false;
    }
    board.LoadPosition(joined);
    return true;
  }
  board.LoadPosition(std::string(FenUtility::startFen));
  for (const std::string& word : words) {
    // Each word is read on the board the earlier moves left, so their order matters. After a
    // failure the board stays part-way, and the caller stops there.
    const Move move = Chess::FromLongAlgebraic(board, word);
    if (move.IsInvalid()) {
      errors << "book show: " << word << " is not a legal move on " << FenUtility::CurrentFen(board) << "\n";
      return false;
    }
    board.MakeMove(move);
  }
  return true;
}

}  // namespace

int BookCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& errors) {
  if (arguments.empty() || (arguments[0] != "show" && arguments[0] != "check")) return 2;
  AISettings settings;
  LoadAISettings(settings);
  std::string bookText = settings.book;
  std::vector<std::string> words;
  for (size_t i = 1; i < arguments.size(); i++) {
    if (arguments[i] != "--book") {
      words.push_back(arguments[i]);
      continue;
    }
    // Steps onto the file name, so the loop does not take it for a position word.
    if (++i == arguments.size()) return 2;
    std::ifstream in(arguments[i]);
    if (!in) {
      errors << "book: cannot read " << arguments[i] << "\n";
      return 2;
    }
    std::stringstream text;
    text << in.rdbuf();
    bookText = text.str();
  }
  const Book book = BookCreator::LoadBookFromFile(bookText);

  if (arguments[0] == "check") {
    if (!words.empty()) return 2;
    const BookCheckReport report = CheckBook(book, settings.maxBookPly);
    PrintBookCheck(report, out);
    return report.Clean() ? 0 : 1;
  }
  Board board;
  if (!PositionFrom(words, board, errors)) return 2;
  PrintBookPosition(ViewBookPosition(book, board), settings.maxBookPly, out);
  return 0;
}

}  // namespace Tools

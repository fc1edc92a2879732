#pragma once
#include <string>
#include <string_view>

#include "engine/book/book.h"

namespace Chess {

// The book's text form, one position per line: "<key>: <move> (<count>), <move> (<count>)".
struct BookCreator {
  // Reads lines up to the first empty one. A malformed line is skipped whole, with one log line
  // naming its number and text, and reading goes on: a damaged asset must not stop a game.
  static Book LoadBookFromFile(std::string_view bookFile);
  // Positions in ascending key order, so the same book always gives the same text.
  static std::string BookToText(const Book& book);
};

}  // namespace Chess

/*
 * Converts the opening book between its text form and the in-memory book. Reading splits the text
 * into lines, parses each into a key with its entries or an error, and adds the entries only once
 * the whole line has proved well-formed. Writing sorts the keys first, since the hashed map gives
 * them in no fixed order.
 */
#include "engine/book/book_creator.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "chess/text.h"
#include "platform/core/log.h"

namespace Chess {
namespace {

struct ParsedLine {
  uint64_t key = 0;
  std::vector<BookPosition::MoveCount> entries;
  std::string error;  // empty when the line is well-formed
};

// Entries read before the bad one are dropped, as the result starts afresh. The reason must not be
// empty, since an empty error means success.
ParsedLine Fail(std::string reason) {
  ParsedLine failed;
  failed.error = std::move(reason);
  return failed;
}

ParsedLine ParseLine(std::string_view line) {
  const size_t colon = line.find(':');
  if (colon == std::string_view::npos) return Fail("no ':'");
  ParsedLine parsed;
  const auto key = Text::ParseNumber<uint64_t>(Text::Trim(line.substr(0, colon)));
  if (!key) return Fail("the key is not an unsigned 64-bit number");
  parsed.key = *key;

  const std::string_view afterColon = line.substr(colon + 1);
  // Text after a second colon is ignored; without one, find gives npos and substr keeps the rest
  // of the line.
  for (std::string_view entry : Text::Split(afterColon.substr(0, afterColon.find(':')), ',')) {
    entry = Text::Trim(entry);
    // Lets a trailing comma pass, and also a key with no moves after it.
    if (entry.empty()) continue;
    const std::vector<std::string_view> pieces = Text::Split(entry, ' ');
    // Exactly one space may stand between move and count: a second one makes a third, empty piece.
    if (pieces.size() != 2) return Fail("entry \"" + std::string(entry) + "\" is not a move and a count");
    const auto moveValue = Text::ParseNumber<uint16_t>(pieces[0]);
    if (!moveValue) return Fail("move \"" + std::string(pieces[0]) + "\" is not a 16-bit number");
    // Move value 0 means "no move": a player handed it would corrupt its board.
    if (*moveValue == 0) return Fail("move 0 is the invalid move");
    std::string countText(pieces[1]);
    std::erase_if(countText, [](char c) { return c == '(' || c == ')'; });
    const auto count = Text::ParseNumber<int32_t>(countText);
    if (!count) return Fail("count \"" + std::string(pieces[1]) + "\" is not a 32-bit number");
    // A negative play count would make the weights of the pick meaningless.
    if (*count < 0) return Fail("count " + countText + " is negative");
    parsed.entries.push_back({Move(*moveValue), *count});
  }
  return parsed;
}

}  // namespace

Book BookCreator::LoadBookFromFile(std::string_view bookFile) {
  Book book;
  int lineNumber = 0;
  for (std::string_view line : Text::Split(bookFile, '\n')) {
    lineNumber++;
    if (line.ends_with('\r')) line.remove_suffix(1);
    // Tested after the '\r' is removed, so a blank line with either line ending stops the reading,
    // as does the empty piece that follows a final newline.
    if (line.empty()) break;
    const ParsedLine parsed = ParseLine(line);
    if (!parsed.error.empty()) {
      Platform::Log("Opening book line " + std::to_string(lineNumber) + " skipped (" + parsed.error +
                    "): " + std::string(line));
      continue;
    }
    for (const auto& entry : parsed.entries) book.Add(parsed.key, entry.move, entry.numTimesPlayed);
  }
  return book;
}

std::string BookCreator::BookToText(const Book& book) {
  std::vector<uint64_t> keys;
  keys.reserve(book.bookPositions.size());
  for (const auto& [key, position] : book.bookPositions) keys.push_back(key);
  std::sort(keys.begin(), keys.end());

  std::string text;
  for (uint64_t key : keys) {
    text += std::to_string(key) + ":";
    // The comma goes before each entry but the first: key 42 with move 1234 played 5 times and
    // move 99 once gives "42: 1234 (5), 99 (1)".
    const char* separator = "";
    for (const auto& entry : book.bookPositions.at(key).numTimesMovePlayed) {
      text += separator;
      text += " " + std::to_string(entry.move.Value()) + " (" + std::to_string(entry.numTimesPlayed) + ")";
      separator = ",";
    }
    text += "\n";
  }
  return text;
}

}  // namespace Chess

/*
 * Small helpers that cut, join, compare and trim text. Split, Words and Trim copy no characters:
 * their views point into the caller's text, which must outlive them. Join builds a new string.
 */
#include "chess/text.h"

#include <algorithm>

namespace Chess::Text {

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  // Level records and FENs are split by the thousand at load; one allocation each, not one per doubling.
  pieces.reserve(static_cast<size_t>(std::count(text.begin(), text.end(), separator)) + 1);
  size_t start = 0;
  // A separator at the very end still yields an empty piece: for "a," start becomes 2, the text's
  // size, where substr is valid and empty.
  while (true) {
    const size_t end = text.find(separator, start);
    if (end == std::string_view::npos) {
      pieces.push_back(text.substr(start));
      return pieces;
    }
    pieces.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

std::vector<std::string_view> Words(std::string_view text) {
  constexpr std::string_view blanks = " \t\r";
  std::vector<std::string_view> words;
  size_t start = text.find_first_not_of(blanks);
  while (start != std::string_view::npos) {
    // The last word has no blank after it, so npos is cut down to the text's size; the next search
    // from there finds nothing and ends the loop.
    const size_t end = std::min(text.find_first_of(blanks, start), text.size());
    words.push_back(text.substr(start, end - start));
    start = text.find_first_not_of(blanks, end);
  }
  return words;
}

std::string Join(std::span<const std::string_view> pieces, char separator) {
  std::string text;
  for (size_t i = 0; i < pieces.size(); i++) {
    if (i > 0) text += separator;
    text += pieces[i];
  }
  return text;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  // Given both ends, std::equal also returns false for texts of different length.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [&](char x, char y) { return lower(x) == lower(y); });
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view whitespace = " \t\r\v\f";
  const size_t first = text.find_first_not_of(whitespace);
  if (first == std::string_view::npos) return {};
  // For "  ab " first is 2 and the last kept index 3, so the length is 3 - 2 + 1 = 2.
  return text.substr(first, text.find_last_not_of(whitespace) - first + 1);
}

}  // namespace Chess::Text

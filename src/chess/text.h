#pragma once
#include <charconv>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Chess::Text {

// The pieces between separators, empty ones included: "a,,b" gives three, "" gives one empty piece.
std::vector<std::string_view> Split(std::string_view text, char separator);

// The words between runs of spaces, tabs and carriage returns; never an empty word.
std::vector<std::string_view> Words(std::string_view text);

// The pieces with the separator between them: Join(Split(text, c), c) gives the text back.
std::string Join(std::span<const std::string_view> pieces, char separator);

// Equal but for the case of ASCII letters.
bool EqualIgnoringCase(std::string_view a, std::string_view b);

// Without leading and trailing spaces, tabs, carriage returns, vertical tabs and form feeds.
std::string_view Trim(std::string_view text);

// The number the whole text spells: "12x", "" and values out of the type's range are none.
template <typename Number>
std::optional<Number> ParseNumber(std::string_view text, int base = 10) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace Chess::Text

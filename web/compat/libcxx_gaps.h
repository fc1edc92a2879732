#pragma once
// What the game uses of C++20 that the libc++ of Debian's emscripten (3.1.6) lacks, for the web
// build alone: every translation unit of it sees this first (-include). The desktop builds use
// their standard library's own. Coroutines are in web/compat/coroutine.
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <system_error>
#include <utility>

namespace std {

// Floating-point to_chars and from_chars: the shortest text that reads back as the same value, and
// from_chars's rules (no leading space or "+", no hexadecimal, the longest number at the start).
namespace zelvar_gaps {

template <typename Number>
Number Parse(const char* text, char** end) {
  if constexpr (is_same_v<Number, float>)
    return strtof(text, end);
  else
    return strtod(text, end);
}

template <typename Number>
to_chars_result ShortestText(char* first, char* last, Number value) {
  constexpr int mostDigits = is_same_v<Number, float> ? 9 : 17;
  char text[64];
  int length = 0;
  for (int digits = 1; digits <= mostDigits; ++digits) {
    length = snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
    if (Parse<Number>(text, nullptr) == value) break;
  }
  if (length < 0 || length > last - first) return {last, errc::value_too_large};
  return {copy(text, text + length, first), errc()};
}

template <typename Number>
from_chars_result ReadNumber(const char* first, const char* last, Number& value) {
  if (first == last || *first == ' ' || *first == '+' || (*first >= '\t' && *first <= '\r'))
    return {first, errc::invalid_argument};
  string text(first, last);
  // strtod would read "0x1p3" as hexadecimal; from_chars reads its "0" alone.
  const size_t digits = text[0] == '-' ? 1 : 0;
  if (text.size() > digits + 1 && text[digits] == '0' && (text[digits + 1] == 'x' || text[digits + 1] == 'X'))
    text.resize(digits + 1);
  char* end = nullptr;
  errno = 0;
  const Number parsed = Parse<Number>(text.c_str(), &end);
  if (end == text.c_str()) return {first, errc::invalid_argument};
  const char* stop = first + (end - text.c_str());
  if (errno == ERANGE) return {stop, errc::result_out_of_range};
  value = parsed;
  return {stop, errc()};
}

}  // namespace zelvar_gaps

inline to_chars_result to_chars(char* first, char* last, float value) {
  return zelvar_gaps::ShortestText(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, double value) {
  return zelvar_gaps::ShortestText(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, float& value) {
  return zelvar_gaps::ReadNumber(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, double& value) {
  return zelvar_gaps::ReadNumber(first, last, value);
}

// The range algorithms the game calls, without projections.
namespace ranges {

template <typename Range, typename Predicate>
constexpr auto find_if(Range&& range, Predicate predicate) {
  return std::find_if(std::begin(range), std::end(range), std::move(predicate));
}
template <typename Range, typename Predicate>
constexpr bool any_of(Range&& range, Predicate predicate) {
  return std::any_of(std::begin(range), std::end(range), std::move(predicate));
}
template <typename Range, typename Predicate>
constexpr bool all_of(Range&& range, Predicate predicate) {
  return std::all_of(std::begin(range), std::end(range), std::move(predicate));
}
template <typename Range1, typename Range2, typename Predicate>
constexpr bool equal(Range1&& first, Range2&& second, Predicate predicate) {
  return std::equal(std::begin(first), std::end(first), std::begin(second), std::end(second), std::move(predicate));
}

}  // namespace ranges
}  // namespace std

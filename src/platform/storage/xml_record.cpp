/*
 * Converts single field values to XML text and back, and opens a document for reading. When
 * writing, ScalarText gives raw text and AppendEscaped then makes it fit to stand between tags.
 * When reading, ParseDocument checks the root element, and the header's templates walk down from
 * it to one ParseScalar overload per leaf. Text that does not fit its type ends in Reject, which
 * throws.
 */
#include "platform/storage/xml_record.h"

#include <charconv>

namespace Platform::XmlDetail {
namespace {

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view whitespace = " \t\r\n";
  const std::size_t first = text.find_first_not_of(whitespace);
  if (first == std::string_view::npos) return {};
  // A non-space character exists by now, so the second search cannot fail: " 42\n" gives first 1
  // and last 2, hence length 2.
  return text.substr(first, text.find_last_not_of(whitespace) - first + 1);
}

[[noreturn]] void Reject(const pugi::xml_node& node, std::string_view expected) {
  throw XmlRecordError("<" + std::string(node.name()) + "> holds '" + node.text().get() + "', expected " +
                       std::string(expected));
}

template <typename Number>
void ParseNumber(const pugi::xml_node& node, Number& value, std::string_view expected) {
  const std::string_view text = Trimmed(node.text().get());
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars reports success even when it stops early, so the end check is what turns down
  // "12abc"; by then value already holds 12.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) Reject(node, expected);
}

template <typename Number>
std::string NumberText(Number value) {
  char buffer[64];  // to_chars gives the shortest text that reads back as the same value
  // The error code can go unchecked because the longest results, 24 characters for a double and 20
  // for a 64-bit integer, fit the buffer.
  return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

}  // namespace

std::string ScalarText(bool value) { return value ? "true" : "false"; }
std::string ScalarText(std::int32_t value) { return NumberText(value); }
std::string ScalarText(std::int64_t value) { return NumberText(value); }
std::string ScalarText(float value) { return NumberText(value); }
std::string ScalarText(double value) { return NumberText(value); }
std::string ScalarText(const std::string& value) { return value; }
std::string ScalarText(DateTime value) { return FormatDateTime(value); }

void ParseScalar(const pugi::xml_node& node, bool& value) {
  const std::string_view text = Trimmed(node.text().get());
  if (text == "true" || text == "1") value = true;
  else if (text == "false" || text == "0") value = false;
  else Reject(node, "true or false");
}
void ParseScalar(const pugi::xml_node& node, std::int32_t& value) { ParseNumber(node, value, "a 32-bit integer"); }
void ParseScalar(const pugi::xml_node& node, std::int64_t& value) { ParseNumber(node, value, "a 64-bit integer"); }
void ParseScalar(const pugi::xml_node& node, float& value) { ParseNumber(node, value, "a number"); }
void ParseScalar(const pugi::xml_node& node, double& value) { ParseNumber(node, value, "a number"); }
// Not trimmed, unlike the other types: spaces around a string are part of its value.
void ParseScalar(const pugi::xml_node& node, std::string& value) { value = node.text().get(); }
void ParseScalar(const pugi::xml_node& node, DateTime& value) {
  const std::optional<DateTime> parsed = ParseDateTime(Trimmed(node.text().get()));
  if (!parsed) Reject(node, "a date and time like 2026-01-31T06:00:00");
  value = *parsed;
}

void AppendEscaped(std::string& out, std::string_view text) {
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '\t':
      case '\n':
      case '\r': out += c; break;
      default:
        // Without the cast, UTF-8 bytes from 0x80 up would be negative where char is signed, and
        // would pass for control characters.
        if (static_cast<unsigned char>(c) >= 32) {
          out += c;
        } else {
          // Below 32, two digits are always enough: 31 is written as 3 and 1, 7 as 0 and 7.
          const int code = static_cast<unsigned char>(c);
          out += "&#";
          out += static_cast<char>('0' + code / 10);
          out += static_cast<char>('0' + code % 10);
          out += ';';
        }
    }
  }
}

pugi::xml_node ParseDocument(pugi::xml_document& document, std::string_view text, const std::string& rootName) {
  // Line ends and whitespace-only texts are kept as written, so string fields read back unchanged.
  constexpr unsigned options = (pugi::parse_default & ~pugi::parse_eol) | pugi::parse_ws_pcdata_single;
  const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size(), options, pugi::encoding_utf8);
  if (!result)
    throw XmlRecordError(std::string("malformed XML at offset ") + std::to_string(result.offset) + ": " +
                         result.description());
  const pugi::xml_node root = document.document_element();
  if (rootName != root.name())
    throw XmlRecordError("root element <" + std::string(root.name()) + ">, expected <" + rootName + ">");
  // The node is only a handle into document, so the caller must keep document alive while reading
  // from it.
  return root;
}

}  // namespace Platform::XmlDetail

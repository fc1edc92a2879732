/*
 * Converts a dictionary to bytes and back, refusing bytes that do not match their own header.
 * Decoding checks the header, then the payload's length, then its checksum, and only then walks
 * the entries with PayloadReader. Each failed check throws StoreFormatError, so a caller gets a
 * complete dictionary or none. TypeCode and ValueText on the writing side must stay the inverse of
 * ParseValue on the reading side.
 */
#include "platform/storage/store_file_format.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <limits>
#include <zlib.h>

namespace Platform {
namespace {

// The trailing space is part of the match, so a version such as "10" is not taken for "1", and the
// length field starts right after it.
constexpr std::string_view kMagic = "zelvar-store 1 ";

std::uint32_t Checksum(std::string_view bytes) {
  uLong crc = crc32(0L, Z_NULL, 0);
  while (!bytes.empty()) {  // crc32 takes its length as a 32-bit uInt
    const auto chunk = static_cast<uInt>(std::min<std::size_t>(bytes.size(), std::numeric_limits<uInt>::max()));
    // Each call continues from the previous result, so the chunks give the same checksum as a
    // single pass.
    crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes.data()), chunk);
    bytes.remove_prefix(chunk);
  }
  return static_cast<std::uint32_t>(crc);
}

// The cases follow the order of the alternatives in StoreValue; reordering that variant would
// write wrong codes.
char TypeCode(const StoreValue& value) {
  switch (value.index()) {
    case 0: return 'i';
    case 1: return 'f';
    default: return 's';
  }
}

std::string ValueText(const StoreValue& value) {
  if (const auto* integer = std::get_if<std::int32_t>(&value)) return std::to_string(*integer);
  if (const auto* number = std::get_if<float>(&value)) {
    char buffer[32];  // the shortest text that reads back as exactly the same float
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, *number).ptr);
  }
  return std::get<std::string>(value);
}

// Reads the payload front to back; every read is bounds-checked against what is left.
class PayloadReader {
 public:
  // Only a view is kept, so the payload must outlive the reader and the views that Bytes returns.
  explicit PayloadReader(std::string_view payload) : rest_(payload) {}

  bool AtEnd() const { return rest_.empty(); }

  char Char() {
    if (rest_.empty()) throw StoreFormatError("entry cut short");
    const char c = rest_.front();
    rest_.remove_prefix(1);
    return c;
  }

  void Expect(char expected) {
    if (Char() != expected) throw StoreFormatError("malformed entry header");
  }

  // Stops at the first non-digit and leaves it unread: "12 5" gives 12 and leaves " 5" for the
  // next Expect. A sign, a missing number or an overflow is refused.
  std::size_t Length() {
    std::size_t value = 0;
    const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
    if (error != std::errc() || end == rest_.data()) throw StoreFormatError("malformed length");
    rest_.remove_prefix(static_cast<std::size_t>(end - rest_.data()));
    return value;
  }

  std::string_view Bytes(std::size_t count) {
    // Comparing with what is left, instead of adding to a position, keeps a huge length from
    // overflowing.
    if (count > rest_.size()) throw StoreFormatError("entry longer than the file");
    const std::string_view bytes = rest_.substr(0, count);
    rest_.remove_prefix(count);
    return bytes;
  }

 private:
  std::string_view rest_;
};

template <typename Number>
Number ParseNumber(std::string_view text) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used and must fit: "12x", an empty text and, for a 32-bit integer,
  // "2147483648" are all refused.
  if (error != std::errc() || end != text.data() + text.size())
    throw StoreFormatError("malformed number '" + std::string(text) + "'");
  return value;
}

StoreValue ParseValue(char type, std::string_view text) {
  switch (type) {
    case 'i': return ParseNumber<std::int32_t>(text);
    case 'f': return ParseNumber<float>(text);
    case 's': return std::string(text);
    default: throw StoreFormatError(std::string("unknown value type '") + type + "'");
  }
}

struct Header {
  std::size_t payloadLength = 0;
  std::uint32_t checksum = 0;
  std::size_t size = 0;
};

// For "zelvar-store 1 12 0a1b2c3d" and its line end, the 15-character prefix is skipped,
// payloadLength becomes 12, and size becomes 27, the offset where the payload starts.
Header ReadHeader(std::string_view bytes) {
  if (!bytes.starts_with(kMagic)) throw StoreFormatError("not a store file");
  const std::size_t lineEnd = bytes.find('\n');
  if (lineEnd == std::string_view::npos) throw StoreFormatError("header cut short");
  const std::string_view fields = bytes.substr(kMagic.size(), lineEnd - kMagic.size());
  const std::size_t space = fields.find(' ');
  if (space == std::string_view::npos || fields.size() - space - 1 != 8) throw StoreFormatError("malformed header");
  Header header;
  header.payloadLength = ParseNumber<std::size_t>(fields.substr(0, space));
  const std::string_view hex = fields.substr(space + 1);
  // Exactly the form the writer uses, so no two spellings of a header are both accepted.
  if (hex.find_first_not_of("0123456789abcdef") != std::string_view::npos) throw StoreFormatError("malformed checksum");
  // Eight verified hex digits always fit 32 bits, so the result needs no check.
  std::from_chars(hex.data(), hex.data() + hex.size(), header.checksum, 16);
  header.size = lineEnd + 1;
  return header;
}

}  // namespace

// A key "coins" holding the integer 250 becomes "i 5 3", a line end, "coins250" and a line end, 15
// bytes in all. The map's order makes equal dictionaries encode to equal bytes.
std::string EncodeStoreFile(const StoreDictionary& dictionary) {
  std::string payload;
  for (const auto& [key, value] : dictionary) {
    const std::string text = ValueText(value);
    payload += TypeCode(value);
    payload += ' ' + std::to_string(key.size()) + ' ' + std::to_string(text.size()) + '\n';
    payload += key;
    payload += text;
    payload += '\n';
  }
  // Eight digits and the terminating null.
  char checksum[9];
  std::snprintf(checksum, sizeof checksum, "%08x", Checksum(payload));
  return std::string(kMagic) + std::to_string(payload.size()) + ' ' + checksum + '\n' + payload;
}

StoreDictionary DecodeStoreFile(std::string_view bytes) {
  const Header header = ReadHeader(bytes);
  const std::string_view payload = bytes.substr(header.size);
  // Equality also refuses extra bytes after the payload. An empty dictionary is valid, with length
  // 0 and no entries.
  if (payload.size() != header.payloadLength)
    throw StoreFormatError("expected " + std::to_string(header.payloadLength) + " bytes of entries, found " +
                           std::to_string(payload.size()));
  if (Checksum(payload) != header.checksum) throw StoreFormatError("checksum mismatch");

  StoreDictionary dictionary;
  PayloadReader reader(payload);
  while (!reader.AtEnd()) {
    const char type = reader.Char();
    reader.Expect(' ');
    const std::size_t keyLength = reader.Length();
    reader.Expect(' ');
    const std::size_t valueLength = reader.Length();
    reader.Expect('\n');
    std::string key(reader.Bytes(keyLength));
    StoreValue value = ParseValue(type, reader.Bytes(valueLength));
    // The closing line end confirms that the two lengths led to the true end of the entry.
    reader.Expect('\n');
    // The encoder writes a map, whose keys are unique, so a repeated key cannot come from it.
    if (!dictionary.emplace(std::move(key), std::move(value)).second) throw StoreFormatError("duplicate key");
  }
  return dictionary;
}

}  // namespace Platform

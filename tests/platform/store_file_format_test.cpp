/*
 * Checks the byte format of a store file: a header with the payload's length and checksum,
 * followed by the entries. Dictionaries are encoded and decoded to show that nothing changes on
 * the way, then the bytes are cut, altered or written by hand to show that decoding throws instead
 * of returning part of the data. Faults in the entries are tested behind a correct header, since
 * the checksum would otherwise reject them first.
 */
#include "platform/storage/store_file_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <zlib.h>

namespace {

using Platform::DecodeStoreFile;
using Platform::EncodeStoreFile;
using Platform::StoreDictionary;
using Platform::StoreFormatError;

// Gathers keys and values that a text format could easily spoil: a trailing space, line breaks, an
// empty key, an empty value, and a zero byte kept by giving the length 4. The integer is the
// smallest 32-bit value, written as a subtraction because 2147483648 does not fit an int.
StoreDictionary AwkwardDictionary() {
  return {
      {"MATE_DATA_KEY ", std::string("<ArrayOfMateSaveDate>\n  <x>&amp;</x>\r\n</ArrayOfMateSaveDate>")},
      {"MATE_DATA_KEY", std::int32_t{-2147483647 - 1}},
      {"sfx", 0.1f},
      {"line\nbreak key", std::string()},
      {"", std::int32_t{7}},
      {"binary", std::string("a\0b\xff", 4)},
  };
}

TEST(StoreFileFormat, EveryKeyAndValueReadsBackExactly) {
  const StoreDictionary written = AwkwardDictionary();
  EXPECT_EQ(DecodeStoreFile(EncodeStoreFile(written)), written);
  EXPECT_EQ(DecodeStoreFile(EncodeStoreFile({})), StoreDictionary{});
}

TEST(StoreFileFormat, FloatsKeepEveryBit) {
  for (const float value : {0.1f, 1.0f / 3.0f, -0.0f, 3.4e38f, 1e-45f, INFINITY}) {
    const StoreDictionary decoded = DecodeStoreFile(EncodeStoreFile({{"v", value}}));
    const float read = std::get<float>(decoded.at("v"));
    // -0.0f compares equal to 0.0f, so the sign has to be checked separately from the value.
    EXPECT_EQ(std::signbit(read), std::signbit(value));
    EXPECT_EQ(read, value);
  }
}

TEST(StoreFileFormat, EveryTruncationIsRejected) {
  const std::string bytes = EncodeStoreFile(AwkwardDictionary());
  // Runs from the empty text up to one byte short of the whole, so losing just the last byte must
  // be noticed too.
  for (std::size_t length = 0; length < bytes.size(); ++length)
    EXPECT_THROW(DecodeStoreFile(std::string_view(bytes).substr(0, length)), StoreFormatError) << length;
}

TEST(StoreFileFormat, EveryChangedByteIsRejected) {
  const std::string bytes = EncodeStoreFile(AwkwardDictionary());
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    std::string damaged = bytes;
    // Flipping one bit guarantees a different byte: 'k' becomes 'K' and a space becomes a zero
    // byte. A letter in the hexadecimal checksum would turn into its capital, which must be
    // refused as well.
    damaged[at] = static_cast<char>(damaged[at] ^ 0x20);
    EXPECT_THROW(DecodeStoreFile(damaged), StoreFormatError) << at;
  }
}

TEST(StoreFileFormat, RejectsForeignAndInconsistentContent) {
  // The CRC-32 of no bytes is 0, so in the two headers with length 0 the checksum has the right
  // value and only the form of the line is wrong.
  const char* const cases[] = {
      "",
      "garbage",
      "zelvar-store 1 5 00000000\n",           // length beyond the end
      "zelvar-store 1 99999999999999999999999 00000000\n",
      "zelvar-store 1 0 0000000\n",            // short checksum
      "zelvar-store 1 0 00000000 extra\n",
  };
  for (const char* bytes : cases) EXPECT_THROW(DecodeStoreFile(bytes), StoreFormatError) << bytes;
}

// A header that vouches for the payload, so the entries themselves are what gets judged.
std::string Framed(std::string_view payload) {
  // Eight hexadecimal digits and the closing zero; smaller checksums are padded with zeros to keep
  // that width.
  char checksum[9];
  std::snprintf(checksum, sizeof checksum, "%08lx",
                crc32(0L, reinterpret_cast<const Bytef*>(payload.data()), static_cast<uInt>(payload.size())));
  return "zelvar-store 1 " + std::to_string(payload.size()) + " " + checksum + "\n" + std::string(payload);
}

TEST(StoreFileFormat, RejectsMalformedEntriesBehindAValidHeader) {
  // A correct entry comes first, to prove that Framed builds an accepted file and that the
  // rejections below are due to the entries. Here "i 1 2" announces an integer with a key of one
  // byte and a value of two, so "k42" splits into "k" and 42.
  ASSERT_EQ(DecodeStoreFile(Framed("i 1 2\nk42\n")), (StoreDictionary{{"k", std::int32_t{42}}}));
  const char* const payloads[] = {
      "x 1 1\nk5\n",             // unknown type
      "i 1 3\nkabc\n",           // not a number
      "i 1 11\nk99999999999\n",  // beyond 32 bits
      "f 1 3\nk1.5x\n",          // trailing junk
      "s 5 0\nab\n",             // longer than the file
      "i 1 1\nk5\ni 1 1\nk6\n",  // the same key twice
      "i 1 1\nk5",                // no closing line end
      "i 1 1 k5\n",               // separator where the line end belongs
      "i -1 1\nk5\n",
  };
  for (const char* payload : payloads) EXPECT_THROW(DecodeStoreFile(Framed(payload)), StoreFormatError) << payload;
}

}  // namespace

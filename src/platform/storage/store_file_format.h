#pragma once
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/storage/store_value.h"

namespace Platform {

// Raised when stored bytes are not a complete, intact store file.
class StoreFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The file encoding of a store: a header with the payload's length and CRC-32, so a truncated or
// damaged file is recognised before any of it is believed, then one length-prefixed entry per key.
// Lengths rather than delimiters keep every key and text byte-exact, whatever characters they hold.
//
//   zelvar-store 1 <payload length> <crc32 as 8 hex digits>\n
//   <type i|f|s> <key length> <value length>\n<key><value>\n      (once per key, in key order)
std::string EncodeStoreFile(const StoreDictionary& dictionary);
StoreDictionary DecodeStoreFile(std::string_view bytes);

}  // namespace Platform

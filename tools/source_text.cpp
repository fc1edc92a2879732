/*
 * Reads a whole file as raw bytes and returns its text as UTF-8. One iconv wrapper serves both as
 * the validity test, converting UTF-8 to itself, and as the fallback from Latin-1, so the encoding
 * is settled once for the whole text and not line by line.
 */
#include "source_text.h"

#include <iconv.h>

#include <cerrno>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace Tools {
namespace {

// The text converted from `encoding` to UTF-8, or nothing when it is not valid in that encoding.
std::optional<std::string> ConvertToUtf8(const std::string& bytes, const char* encoding) {
  const iconv_t converter = iconv_open("UTF-8", encoding);
  if (converter == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error(std::string("no converter from ") + encoding);
  std::string input = bytes;
  std::string output(bytes.size() * 2 + 4, '\0');  // Latin-1 grows to at most two bytes a character
  char* in = input.data();
  char* out = output.data();
  size_t inLeft = input.size(), outLeft = output.size();
  const size_t result = iconv(converter, &in, &inLeft, &out, &outLeft);
  // Saved before iconv_close, which may overwrite errno.
  const int error = errno;
  iconv_close(converter);
  if (result == static_cast<size_t>(-1)) {
    // An invalid or cut-off sequence means the wrong encoding, so the caller can try another;
    // other errors throw.
    if (error == EILSEQ || error == EINVAL) return std::nullopt;
    throw std::runtime_error("text conversion failed");
  }
  // outLeft counts the unused bytes, so this trims the padding.
  output.resize(output.size() - outLeft);
  return output;
}

}  // namespace

bool IsUtf8(const std::string& bytes) { return ConvertToUtf8(bytes, "UTF-8").has_value(); }

std::string SourceTextAsUtf8(const std::string& bytes) {
  if (IsUtf8(bytes)) return bytes;
  return *ConvertToUtf8(bytes, "ISO-8859-1");
}

std::string ReadSourceText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::ostringstream text;
  text << in.rdbuf();
  return SourceTextAsUtf8(text.str());
}

}  // namespace Tools

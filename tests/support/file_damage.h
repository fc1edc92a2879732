#pragma once
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace TestSupport {

// One way a save file on disk can be damaged while it is still there: by a write cut short, by the
// storage, or by something else that wrote over it. Every one leaves a file that must not decode.
struct FileDamage {
  const char* what;
  void (*apply)(const std::filesystem::path& file);
};

inline void PrintTo(const FileDamage& damage, std::ostream* out) { *out << damage.what; }

inline std::string ContentOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void Overwrite(const std::filesystem::path& file, std::string_view bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

inline const std::vector<FileDamage>& FileDamages() {
  static const std::vector<FileDamage> damages = {
      {"truncated", [](const std::filesystem::path& file) {
         std::filesystem::resize_file(file, std::filesystem::file_size(file) - 3);
       }},
      {"a flipped byte", [](const std::filesystem::path& file) {
         std::string bytes = ContentOf(file);
         bytes[bytes.size() * 2 / 3] ^= 0x04;
         Overwrite(file, bytes);
       }},
      {"a changed header digit", [](const std::filesystem::path& file) {
         // The last digit of the payload length, the number before the checksum on the header line.
         std::string bytes = ContentOf(file);
         const std::size_t digit = bytes.rfind(' ', bytes.find('\n')) - 1;
         bytes[digit] = bytes[digit] == '9' ? '0' : static_cast<char>(bytes[digit] + 1);
         Overwrite(file, bytes);
       }},
      {"zero length", [](const std::filesystem::path& file) { Overwrite(file, ""); }},
      {"garbage", [](const std::filesystem::path& file) { Overwrite(file, "\x7f" "ELF garbage"); }},
  };
  return damages;
}

// A test name part from a description: letters and digits only.
inline std::string NamePart(std::string_view text) {
  std::string name;
  for (const char c : text)
    if (std::isalnum(static_cast<unsigned char>(c))) name += c;
  return name;
}

}  // namespace TestSupport

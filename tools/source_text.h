#pragma once
#include <filesystem>
#include <string>

namespace Tools {

// The bytes are well-formed UTF-8 throughout.
bool IsUtf8(const std::string& bytes);

// Source text as UTF-8, whatever the collection was saved in: text that is already valid UTF-8 is
// kept, anything else is read as Latin-1 (the older collections' encoding), which every byte
// sequence is. The catalogue files carry names from these texts and must be UTF-8 throughout.
std::string SourceTextAsUtf8(const std::string& bytes);

// The file's contents, converted as above.
std::string ReadSourceText(const std::filesystem::path& file);

}  // namespace Tools

/*
 * Load passes both tab-separated files through one row reader, which fills a map from identifier
 * to tags and a map from tag to display words; the lookups only read these maps and hand out
 * references instead of copies.
 */
#include "puzzle/catalogue/level_tags.h"

#include <charconv>
#include <fstream>

#include "chess/text.h"

namespace Chess::Game {
namespace {

// Each "<first><TAB><rest>" line of the file, comments and blank lines skipped.
template <typename Row>
void ReadRows(const std::filesystem::path& file, Row row) {
  // A file that cannot be opened makes the first getline fail, so it yields no rows and no error.
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    const size_t tab = line.find('\t');
    if (tab == std::string::npos) continue;
    row(line.substr(0, tab), line.substr(tab + 1));
  }
}

}  // namespace

LevelTags LevelTags::Load(const std::filesystem::path& assetsFolder) {
  LevelTags tags;
  ReadRows(assetsFolder / "levels" / "tags.tsv", [&](const std::string& id, const std::string& list) {
    std::int64_t identifier = 0;
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), identifier);
    // The whole field must be a number: "12a" stops at the "a" and its row is dropped.
    if (error != std::errc() || end != id.data() + id.size()) return;
    std::vector<std::string> names;
    for (const std::string_view word : Text::Words(list)) names.emplace_back(word);
    tags.Add(identifier, std::move(names));
  });
  ReadRows(assetsFolder / "levels" / "tag_names.tsv",
           [&](const std::string& tag, const std::string& words) { tags.Name(tag, words); });
  return tags;
}

const std::vector<std::string>& LevelTags::Of(std::int64_t identifier) const {
  // Static, so the returned reference stays valid after the call.
  static const std::vector<std::string> none;
  const auto found = tags_.find(identifier);
  return found == tags_.end() ? none : found->second;
}

const std::string& LevelTags::Words(const std::string& tag) const {
  const auto found = names_.find(tag);
  // The fallback is the caller's own string, so the result must not outlive that argument.
  return found == names_.end() ? tag : found->second;
}

}  // namespace Chess::Game

/*
 * Reads the tags of each puzzle from a tab-separated file and turns a tag into words for the
 * player. The two halves are independent: LoadLevelTags keeps the tags as written, and ThemeName
 * rewords one when it is to be shown.
 */
#include "puzzle/runs/level_tags.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace Chess::Game {
namespace {

std::string Capitalised(std::string words) {
  for (char& c : words)
    if (c == '-') c = ' ';
  // Only an ASCII lower-case first letter is raised; the check for empty covers a tag that is
  // nothing but its prefix.
  if (!words.empty() && words[0] >= 'a' && words[0] <= 'z') words[0] = static_cast<char>(words[0] - 'a' + 'A');
  return words;
}

}  // namespace

std::unordered_map<std::int64_t, std::vector<std::string>> LoadLevelTags(const std::filesystem::path& assetsFolder) {
  std::unordered_map<std::int64_t, std::vector<std::string>> tags;
  std::ifstream in(assetsFolder / "levels" / "tags.tsv");
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    const size_t tab = line.find('\t');
    if (tab == std::string::npos) continue;
    std::int64_t identifier = 0;
    const auto [stop, error] = std::from_chars(line.data(), line.data() + tab, identifier);
    if (error != std::errc() || stop != line.data() + tab) continue;
    std::istringstream words(line.substr(tab + 1));
    // The entry is created even when no tags follow the tab, and a repeated identifier adds to its
    // earlier tags.
    std::vector<std::string>& mine = tags[identifier];
    for (std::string tag; words >> tag;) mine.push_back(tag);
  }
  return tags;
}

std::string ThemeName(const std::string& tag) {
  static constexpr std::string_view keyPrefix = "key-";
  static constexpr std::string_view matePrefix = "mate-by-";
  // The prefix is cut off and its meaning moves to the end: "key-quiet-move" becomes "quiet-move",
  // then "Quiet move", then "Quiet move key".
  if (tag.starts_with(keyPrefix)) return Capitalised(tag.substr(keyPrefix.size())) + " key";
  if (tag.starts_with(matePrefix)) return Capitalised(tag.substr(matePrefix.size())) + " mate";
  return Capitalised(tag);
}

}  // namespace Chess::Game

#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

namespace Chess::Game {

// The motif tags the catalogue ships ("levels/tags.tsv", written by the tool from each record's
// proven line) and their names for the player ("levels/tag_names.tsv": "<tag><TAB><words>").
// Missing files give no tags; a tag without a name shows as itself.
class LevelTags {
 public:
  static LevelTags Load(const std::filesystem::path& assetsFolder);

  void Add(std::int64_t identifier, std::vector<std::string> tags) { tags_[identifier] = std::move(tags); }
  void Name(const std::string& tag, std::string words) { names_[tag] = std::move(words); }

  // The record's tags, in the catalogue's order; none for a record the file does not list.
  const std::vector<std::string>& Of(std::int64_t identifier) const;
  // "Quiet key" for "key-quiet".
  const std::string& Words(const std::string& tag) const;
  // Every record the file lists, by identifier.
  const std::unordered_map<std::int64_t, std::vector<std::string>>& ByIdentifier() const { return tags_; }

 private:
  std::unordered_map<std::int64_t, std::vector<std::string>> tags_;
  std::unordered_map<std::string, std::string> names_;
};

}  // namespace Chess::Game

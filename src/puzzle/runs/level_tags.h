#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

namespace Chess::Game {

// "levels/tags.tsv" read: the motif tags of each shipped puzzle by identifier. A missing file gives
// none; a line without an identifier is left out.
std::unordered_map<std::int64_t, std::vector<std::string>> LoadLevelTags(const std::filesystem::path& assetsFolder);

// A tag as the player reads it: "back-rank" "Back rank", "key-quiet" "Quiet key", "mate-by-rook"
// "Rook mate".
std::string ThemeName(const std::string& tag);

}  // namespace Chess::Game

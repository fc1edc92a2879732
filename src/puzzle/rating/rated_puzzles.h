#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "puzzle/catalogue/level_data.h"

namespace Chess::Game {

// "levels/ratings.tsv" read: each shipped puzzle's difficulty rating by identifier (the file's
// other columns are how the tool got there). A missing file gives none.
std::unordered_map<std::int64_t, int> LoadPuzzleRatings(const std::filesystem::path& assetsFolder);

// A level of the catalogue with its rating.
struct RatedPuzzle {
  int group = 0;
  int level = 0;
  std::int64_t identifier = 0;
  int rating = 0;
};

// Every level of every group that has a rating, by group and level.
std::vector<RatedPuzzle> RatedLevels(const LevelData& levels, const std::unordered_map<std::int64_t, int>& ratings);

// The puzzle to play next in rated play: the one whose rating is nearest the player's, among the
// unsolved ones while there are any; on a tie the easier, then the earlier one.
std::optional<RatedPuzzle> ChooseRatedPuzzle(const std::vector<RatedPuzzle>& puzzles, double playerRating,
                                             const std::function<bool(const RatedPuzzle&)>& solved);

}  // namespace Chess::Game

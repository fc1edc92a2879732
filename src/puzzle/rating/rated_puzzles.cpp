/*
 * Joins the ratings file to the level catalogue and picks from the result. LoadPuzzleRatings maps
 * identifiers to ratings, RatedLevels keeps the catalogue levels found in that map, and
 * ChooseRatedPuzzle takes the best-ranked one from a list.
 */
#include "puzzle/rating/rated_puzzles.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <string>
#include <tuple>

namespace Chess::Game {
namespace {

// The whole range has to be the number: "1450" parses, while "14x", an empty range or a value too
// large for the type gives nullopt.
template <typename Number>
std::optional<Number> ParseField(const std::string& line, size_t begin, size_t end) {
  Number value{};
  const auto [stop, error] = std::from_chars(line.data() + begin, line.data() + end, value);
  if (error != std::errc() || stop != line.data() + end) return std::nullopt;
  return value;
}

}  // namespace

std::unordered_map<std::int64_t, int> LoadPuzzleRatings(const std::filesystem::path& assetsFolder) {
  std::unordered_map<std::int64_t, int> ratings;
  std::ifstream in(assetsFolder / "levels" / "ratings.tsv");
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    const size_t first = line.find('\t');
    const size_t second = line.find('\t', first + 1);
    if (first == std::string::npos) continue;
    const auto identifier = ParseField<std::int64_t>(line, 0, first);
    const auto rating = ParseField<int>(line, first + 1, second == std::string::npos ? line.size() : second);
    // Lines with an unreadable identifier or rating are dropped; if an identifier occurs twice,
    // the later line wins.
    if (identifier && rating) ratings[*identifier] = *rating;
  }
  return ratings;
}

std::vector<RatedPuzzle> RatedLevels(const LevelData& levels, const std::unordered_map<std::int64_t, int>& ratings) {
  std::vector<RatedPuzzle> rated;
  for (size_t group = 0; group < levels.mates.size(); group++)
    for (size_t level = 0; level < levels.mates[group].levels.size(); level++) {
      const std::string& record = levels.mates[group].levels[level];
      const auto identifier = ParseField<std::int64_t>(record, 0, record.find(','));
      if (!identifier) continue;
      if (const auto found = ratings.find(*identifier); found != ratings.end())
        rated.push_back({static_cast<int>(group), static_cast<int>(level), *identifier, found->second});
    }
  return rated;
}

std::optional<RatedPuzzle> ChooseRatedPuzzle(const std::vector<RatedPuzzle>& puzzles, double playerRating,
                                             const std::function<bool(const RatedPuzzle&)>& solved) {
  // Tuples compare from the left and false sorts before true, so an unsolved 1200 beats a solved
  // 1500 for a player at 1500. Between unsolved 1450 and 1550, both 50 away, the lower rating
  // decides.
  const auto rank = [&](const RatedPuzzle& puzzle) {
    return std::make_tuple(solved(puzzle), std::abs(puzzle.rating - playerRating), puzzle.rating, puzzle.group, puzzle.level);
  };
  std::optional<RatedPuzzle> best;
  // The rank of the best so far is computed again at each step, so `solved` must answer
  // consistently during the call. An empty list gives nullopt.
  for (const RatedPuzzle& puzzle : puzzles)
    if (!best || rank(puzzle) < rank(*best)) best = puzzle;
  return best;
}

}  // namespace Chess::Game

#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "match_game.h"

namespace Tools {

// One opening per line, as after UCI's "position": "startpos" or a FEN, optionally followed by
// "moves" and moves in long algebraic form. Blank lines and lines starting with "#" are skipped; a
// position or move that is not legal is an error naming its line.
std::vector<Opening> ReadOpenings(const std::filesystem::path& file);

// Up to `count` distinct openings drawn from the opening book: seeded walks from the start
// position, each move picked as the computer player picks book moves, `plies` moves deep.
std::vector<Opening> BookOpenings(const std::string& bookText, int count, int plies, uint64_t seed);

}  // namespace Tools

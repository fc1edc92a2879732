#pragma once
#include <filesystem>

namespace Chess::Game {

// Where the authored files (catalogue, challenges, book) are read from at start.
std::filesystem::path AssetsFolder();

}  // namespace Chess::Game

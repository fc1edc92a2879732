#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "chess/move.h"
#include "puzzle/catalogue/level_record.h"

namespace Tools {

// One record the game ships, as the tools that describe the catalogue walk it.
struct ShippedRecord {
  Chess::Game::LevelRecord record;
  int group = 0;           // the 0-based mate count
  bool challenge = false;  // a daily challenge rather than a level of its group
  size_t order = 0;        // the place in its group's file, easiest first (a challenge's day)
};

// Every level by group in its file's order, then the challenges in day order; a record whose
// identifier came earlier is left out, so each puzzle is described once.
std::vector<ShippedRecord> ShippedRecords(const std::filesystem::path& assets);

// Every move from the record's position to the mate: solver and defender in turn (a mate in 1
// stored without its move is solved).
std::vector<Chess::Move> MatingLine(const Chess::Game::LevelRecord& record);

// The command that writes one file describing the catalogue: `[--assets DIR] [--check]` (--check
// only compares, exit 1 with the reason on standard error when the file is not `text` gives).
// Returns 2 for arguments it does not know.
int CatalogueFileCommand(int argc, const std::string* arguments, const char* command,
                         std::filesystem::path (*file)(const std::filesystem::path& assets),
                         std::string (*text)(const std::filesystem::path& assets));

}  // namespace Tools

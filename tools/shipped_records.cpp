/*
 * Walks the shipped puzzles for the tools that describe them and runs the write-or-compare command
 * those tools share. ShippedRecords loads levels and challenges into one list without repeats, and
 * MatingLine turns a record into its full move sequence. CatalogueFileCommand knows nothing of
 * either: it gets the path and the text through two function pointers.
 */
#include "shipped_records.h"

#include <fstream>
#include <iostream>
#include <set>
#include <sstream>

#include "chess/board.h"
#include "engine/mate_solver.h"
#include "platform/core/assets_folder.h"
#include "puzzle/catalogue/catalogue_files.h"

namespace Tools {

std::vector<ShippedRecord> ShippedRecords(const std::filesystem::path& assets) {
  std::vector<ShippedRecord> records;
  std::set<int64_t> seen;
  // Levels are added before challenges, so a challenge that repeats a level's identifier is
  // dropped and the level stays. The order passed in is the index in the source list, so a dropped
  // record leaves a gap: 0, 2 when index 1 was a repeat.
  const auto add = [&](const std::string& text, int group, bool challenge, size_t order) {
    ShippedRecord shipped{Chess::Game::ParseLevelRecord(text, group), group, challenge, order};
    if (seen.insert(shipped.record.identifier).second) records.push_back(std::move(shipped));
  };
  const LevelData levels = Chess::Game::LoadLevelData(assets);
  for (size_t group = 0; group < levels.mates.size(); group++)
    for (size_t i = 0; i < levels.mates[group].levels.size(); i++)
      add(levels.mates[group].levels[i], static_cast<int>(group), false, i);
  const ChallengeLevels challenges = Chess::Game::LoadChallengeLevels(assets);
  for (size_t day = 0; day < challenges.levels.size(); day++)
    add(challenges.levels[day].fen, challenges.levels[day].mateIn, true, day);
  return records;
}

std::vector<Chess::Move> MatingLine(const Chess::Game::LevelRecord& record) {
  if (record.solverMoves.empty()) {
    Chess::Board board;
    board.LoadPosition(record.fen);
    Chess::MateSolver solver;
    // Only a mate in one move is searched for here; if there is none, the line comes back empty.
    const std::vector<Chess::Move> mates = solver.WinningMoves(board, 1);
    return mates.empty() ? std::vector<Chess::Move>{} : std::vector<Chess::Move>{mates.front()};
  }
  std::vector<Chess::Move> line;
  // Two solver moves and one reply give solver, defender, solver: three plies ending on the
  // solver's move.
  for (size_t i = 0; i < record.solverMoves.size(); i++) {
    line.push_back(record.solverMoves[i]);
    if (i < record.defenderReplies.size()) line.push_back(record.defenderReplies[i]);
  }
  return line;
}

int CatalogueFileCommand(int argc, const std::string* arguments, const char* command,
                         std::filesystem::path (*file)(const std::filesystem::path& assets),
                         std::string (*text)(const std::filesystem::path& assets)) {
  std::filesystem::path assets = Platform::AssetsFolder();
  bool check = false;
  for (int i = 0; i < argc; i++) {
    // An --assets with no value after it falls through to the refusal.
    if (arguments[i] == "--check") check = true;
    else if (arguments[i] == "--assets" && i + 1 < argc) assets = arguments[++i];
    else return 2;
  }
  // The text is built before the file is opened for writing, since opening truncates it: an
  // exception while building leaves the old file as it was.
  const std::string wanted = text(assets);
  const std::filesystem::path path = file(assets);
  if (!check) {
    std::ofstream(path) << wanted;
    return 0;
  }
  std::ifstream in(path);
  std::stringstream onDisk;
  // A file that can't be opened reads as empty text, so it counts as different from any non-empty
  // catalogue text.
  onDisk << in.rdbuf();
  if (onDisk.str() == wanted) return 0;
  std::cerr << path.string() << " is not what the catalogue's lines give: run zelvar-tools " << command << "\n";
  return 1;
}

}  // namespace Tools

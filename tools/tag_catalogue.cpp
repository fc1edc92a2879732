#include "tag_catalogue.h"

#include <fstream>
#include <iostream>
#include <set>
#include <sstream>

#include "chess/board.h"
#include "engine/mate_solver.h"
#include "platform/core/assets_folder.h"
#include "puzzle/catalogue/catalogue_files.h"
#include "puzzle/catalogue/level_record.h"
#include "puzzle/catalogue/motif_tags.h"

namespace Tools {
namespace {

// Every move from the record's position to the mate: solver and defender in turn.
std::vector<Chess::Move> MatingLine(const Chess::Game::LevelRecord& record) {
  if (record.solverMoves.empty()) {
    Chess::Board board;
    board.LoadPosition(record.fen);
    Chess::MateSolver solver;
    const std::vector<Chess::Move> mates = solver.WinningMoves(board, 1);
    return mates.empty() ? std::vector<Chess::Move>{} : std::vector<Chess::Move>{mates.front()};
  }
  std::vector<Chess::Move> line;
  for (size_t i = 0; i < record.solverMoves.size(); i++) {
    line.push_back(record.solverMoves[i]);
    if (i < record.defenderReplies.size()) line.push_back(record.defenderReplies[i]);
  }
  return line;
}

void AddRecord(const std::string& text, int mateCount, std::set<int64_t>& seen, std::ostringstream& out) {
  const Chess::Game::LevelRecord record = Chess::Game::ParseLevelRecord(text, mateCount);
  if (!seen.insert(record.identifier).second) return;
  out << record.identifier << '\t';
  const std::vector<std::string> tags = Chess::Game::MotifTags(record.fen, MatingLine(record));
  for (size_t i = 0; i < tags.size(); i++) out << (i ? " " : "") << tags[i];
  out << '\n';
}

}  // namespace

std::filesystem::path TagsFilePath(const std::filesystem::path& assets) { return assets / "levels" / "tags.tsv"; }

std::string CatalogueTagsText(const std::filesystem::path& assets) {
  std::ostringstream out;
  out << "# Motif tags of every level and challenge, from its proven line. Written by zelvar-tools tag.\n";
  std::set<int64_t> seen;
  const LevelData levels = Chess::Game::LoadLevelData(assets);
  for (size_t group = 0; group < levels.mates.size(); group++)
    for (const std::string& record : levels.mates[group].levels) AddRecord(record, static_cast<int>(group), seen, out);
  for (const Challenge_Data& challenge : Chess::Game::LoadChallengeLevels(assets).levels)
    AddRecord(challenge.fen, challenge.mateIn, seen, out);
  return out.str();
}

int TagCommand(int argc, const std::string* arguments) {
  std::filesystem::path assets = Platform::AssetsFolder();
  bool check = false;
  for (int i = 0; i < argc; i++) {
    if (arguments[i] == "--check") check = true;
    else if (arguments[i] == "--assets" && i + 1 < argc) assets = arguments[++i];
    else return 2;
  }
  const std::string text = CatalogueTagsText(assets);
  const std::filesystem::path file = TagsFilePath(assets);
  if (check) {
    std::ifstream in(file);
    std::stringstream onDisk;
    onDisk << in.rdbuf();
    if (onDisk.str() == text) return 0;
    std::cerr << file.string() << " is not what the catalogue's lines give: run zelvar-tools tag\n";
    return 1;
  }
  std::ofstream(file) << text;
  return 0;
}

}  // namespace Tools

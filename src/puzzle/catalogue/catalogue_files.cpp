#include "puzzle/catalogue/catalogue_files.h"

#include <optional>
#include <fstream>
#include <functional>

#include "chess/text.h"
#include "platform/core/log.h"
#include "puzzle/catalogue/level_record.h"

namespace Chess::Game {
namespace {

using LineReader = std::function<void(const std::string& line)>;

// Feeds each content line to the reader; a reader that throws has its line logged and skipped.
void ReadLines(const std::filesystem::path& file, const LineReader& read) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Platform::Log("catalogue: cannot open " + file.string());
    return;
  }
  std::string line;
  for (int number = 1; std::getline(in, line); number++) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    try {
      read(line);
    } catch (const std::exception& error) {
      Platform::Log(file.string() + ":" + std::to_string(number) + ": skipped: " + error.what());
    }
  }
}

int ReadMateIn(std::string_view text) {
  const std::optional<int> value = Text::ParseNumber<int>(text);
  if (!value || *value < 0 || *value > 15)
    throw LevelRecordError("mateIn \"" + std::string(text) + "\" is not a mate count 0..15");
  return *value;
}

}  // namespace

LevelData LoadLevelData(const std::filesystem::path& assetsFolder) {
  LevelData data;
  const std::filesystem::path folder = assetsFolder / CatalogueFiles::levelsFolder;
  for (int group = 0;; group++) {
    const std::filesystem::path file = folder / CatalogueFiles::GroupFileName(group);
    if (!std::filesystem::exists(file)) break;
    Mate& mate = data.mates.emplace_back();
    ReadLines(file, [&](const std::string& line) {
      ParseLevelRecord(line, group);
      mate.levels.push_back(line);
    });
  }
  if (data.mates.empty()) Platform::Log("catalogue: no level files in " + folder.string());
  return data;
}

ChallengeLevels LoadChallengeLevels(const std::filesystem::path& assetsFolder) {
  ChallengeLevels challenges;
  ReadLines(assetsFolder / CatalogueFiles::challengesFile, [&](const std::string& line) {
    const size_t tab = line.find('\t');
    if (tab == std::string::npos) throw LevelRecordError("no tab between mateIn and the level record");
    Challenge_Data challenge;
    challenge.mateIn = ReadMateIn(std::string_view(line).substr(0, tab));
    challenge.fen = line.substr(tab + 1);
    ParseLevelRecord(challenge.fen, challenge.mateIn);
    challenges.levels.push_back(std::move(challenge));
  });
  return challenges;
}

}  // namespace Chess::Game

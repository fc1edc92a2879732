#include "puzzle/catalogue/catalogue_files.h"

#include <fstream>
#include <functional>
#include <future>
#include <optional>
#include <vector>

#include "chess/text.h"
#include "platform/core/log.h"
#include "puzzle/catalogue/level_record.h"

namespace Chess::Game {
namespace {

using LineReader = std::function<void(const std::string& line)>;

// Feeds each content line to the reader; a reader that throws has its line skipped. Returns what
// is to be logged, in line order, so a file read on another thread logs nothing out of turn.
std::vector<std::string> ReadLines(const std::filesystem::path& file, const LineReader& read) {
  std::vector<std::string> log;
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    log.push_back("catalogue: cannot open " + file.string());
    return log;
  }
  std::string line;
  for (int number = 1; std::getline(in, line); number++) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    try {
      read(line);
    } catch (const std::exception& error) {
      log.push_back(file.string() + ":" + std::to_string(number) + ": skipped: " + error.what());
    }
  }
  return log;
}

void LogAll(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) Platform::Log(line);
}

struct GroupRead {
  Mate mate;
  std::vector<std::string> log;
};

GroupRead ReadGroup(const std::filesystem::path& file, int group) {
  GroupRead read;
  read.log = ReadLines(file, [&](const std::string& line) {
    ParseLevelRecord(line, group);
    read.mate.levels.push_back(line);
  });
  return read;
}

int ReadMateIn(std::string_view text) {
  const std::optional<int> value = Text::ParseNumber<int>(text);
  if (!value || *value < 0 || *value > 15)
    throw LevelRecordError("mateIn \"" + std::string(text) + "\" is not a mate count 0..15");
  return *value;
}

}  // namespace

LevelData LoadLevelData(const std::filesystem::path& assetsFolder) {
  const std::filesystem::path folder = assetsFolder / CatalogueFiles::levelsFolder;
  // Checking every record's position is most of the start-up's work, so each group is read on a
  // thread of its own; records and log lines are then taken in group order, as one thread would.
  std::vector<std::future<GroupRead>> reads;
  for (int group = 0;; group++) {
    const std::filesystem::path file = folder / CatalogueFiles::GroupFileName(group);
    if (!std::filesystem::exists(file)) break;
    reads.push_back(std::async(std::launch::async, ReadGroup, file, group));
  }
  LevelData data;
  for (std::future<GroupRead>& read : reads) {
    GroupRead group = read.get();
    LogAll(group.log);
    data.mates.push_back(std::move(group.mate));
  }
  if (data.mates.empty()) Platform::Log("catalogue: no level files in " + folder.string());
  return data;
}

ChallengeLevels LoadChallengeLevels(const std::filesystem::path& assetsFolder) {
  ChallengeLevels challenges;
  LogAll(ReadLines(assetsFolder / CatalogueFiles::challengesFile, [&](const std::string& line) {
    const size_t tab = line.find('\t');
    if (tab == std::string::npos) throw LevelRecordError("no tab between mateIn and the level record");
    Challenge_Data challenge;
    challenge.mateIn = ReadMateIn(std::string_view(line).substr(0, tab));
    challenge.fen = line.substr(tab + 1);
    ParseLevelRecord(challenge.fen, challenge.mateIn);
    challenges.levels.push_back(std::move(challenge));
  }));
  return challenges;
}

}  // namespace Chess::Game

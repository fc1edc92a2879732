/*
 * Builds the list of mate positions and times a UCI engine on them. Read puts the confirmed mates
 * first and appends a sample of the catalogue, whose levels get their kind from the collection
 * named in the provenance table. TimeGoMate then plays one position through an engine and lets
 * IsMatingMove judge the bestmove, exactly or by squares as the entry asks. Percentile condenses
 * the resulting times.
 */
#include "bench_mates.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <filesystem>
#include <fstream>
#include <map>
#include <utility>

#include "chess/text.h"
#include "forced_mates.h"
#include "puzzle/catalogue/catalogue_files.h"
#include "puzzle/catalogue/level_record.h"
#include "chess/long_algebraic.h"

namespace BenchMates {
namespace {

// Identifier to the collection it came from, from "levels/provenance.tsv".
std::map<int64_t, std::string> Collections(const std::filesystem::path& assetsFolder) {
  // A file that can't be opened leaves the map empty, and the levels then get "?" as their
  // collection.
  std::map<int64_t, std::string> collections;
  std::ifstream file(assetsFolder / "levels" / "provenance.tsv");
  std::string line;
  while (std::getline(file, line)) {
    if (line.empty() || line.front() == '#') continue;
    const std::vector<std::string_view> fields = Chess::Text::Split(line, '\t');
    // A row whose first field is not a number, such as a column heading, is dropped. A repeated
    // identifier keeps its last row.
    const std::optional<int64_t> identifier = Chess::Text::ParseNumber<int64_t>(fields[0]);
    if (identifier && fields.size() > 1) collections[*identifier] = std::string(fields[1]);
  }
  return collections;
}

std::vector<BenchMate> CatalogueSample(const std::filesystem::path& assetsFolder, size_t perGroupAndKind) {
  const std::map<int64_t, std::string> collections = Collections(assetsFolder);
  const LevelData levels = Chess::Game::LoadLevelData(assetsFolder);
  std::vector<BenchMate> sample;
  for (size_t group = 0; group < levels.mates.size(); group++) {
    std::map<Kind, std::vector<BenchMate>> byKind;
    for (const std::string& line : levels.mates[group].levels) {
      const Chess::Game::LevelRecord record = Chess::Game::ParseLevelRecord(line, static_cast<int>(group));
      const auto collection = collections.find(record.identifier);
      BenchMate mate;
      mate.fen = record.fen;
      // Groups are indexed from 0, so group 0 holds the mates in one.
      mate.mateInMoves = static_cast<int>(group) + 1;
      if (!record.solverMoves.empty()) mate.matingMoves = {Chess::ToLongAlgebraic(record.solverMoves.front())};
      mate.squaresOnly = true;
      mate.source = "level " + std::to_string(record.identifier) + ", " +
                    (collection == collections.end() ? std::string("?") : collection->second);
      // The kind is read from the collection inside the source text, so the source must be
      // complete first. An unknown collection counts as Game.
      mate.kind = KindOfSource(mate.source);
      byKind[mate.kind].push_back(std::move(mate));
    }
    for (auto& [kind, mates] : byKind) {
      const size_t wanted = std::min(perGroupAndKind, mates.size());
      // Steps evenly through the group: 20 wanted of 50 takes indices 0, 2, 5, 7 and so on to 47.
      // With none wanted the loop never divides by zero.
      for (size_t i = 0; i < wanted; i++) sample.push_back(mates[i * mates.size() / wanted]);
    }
  }
  return sample;
}

}  // namespace

std::vector<BenchMate> Read(const std::string& forcedMatesFile, const std::string& assetsFolder,
                            size_t perGroupAndKind) {
  std::vector<BenchMate> mates;
  for (ForcedMates::ForcedMate& forced : ForcedMates::Read(forcedMatesFile)) {
    BenchMate mate;
    mate.fen = std::move(forced.fen);
    mate.mateInMoves = forced.mateInMoves;
    mate.matingMoves = std::move(forced.matingMoves);
    // Must come before the source is moved from on the next line.
    mate.kind = KindOfSource(forced.source);
    mate.source = std::move(forced.source);
    mates.push_back(std::move(mate));
  }
  for (BenchMate& mate : CatalogueSample(assetsFolder, perGroupAndKind)) mates.push_back(std::move(mate));
  return mates;
}

bool IsMatingMove(const BenchMate& mate, const std::string& move) {
  if (mate.matingMoves.empty()) return true;
  // Squares are the first four characters of a long algebraic move; the fifth names a promotion.
  const auto same = [&](const std::string& listed) {
    // By squares alone, e7e8q and e7e8n are the same move.
    return mate.squaresOnly ? listed.substr(0, 4) == move.substr(0, 4) : listed == move;
  };
  return std::any_of(mate.matingMoves.begin(), mate.matingMoves.end(), same);
}

Timing TimeGoMate(Tools::UciEngine& engine, const BenchMate& mate) {
  using Clock = std::chrono::steady_clock;
  auto millis = [](Clock::duration duration) { return std::chrono::duration<double, std::milli>(duration).count(); };
  engine.Send("ucinewgame");
  engine.Send("position fen " + mate.fen);
  // Waiting here keeps the engine's setup of the position out of the measured time.
  engine.WaitUntilReady();
  // The closing space stops a mate in 1 from matching "mate 12".
  const std::string mateText = " score mate " + std::to_string(mate.mateInMoves) + " ";
  const auto start = Clock::now();
  engine.Send("go mate " + std::to_string(mate.mateInMoves));
  std::optional<double> reported;
  std::string bestMove;
  while (const std::optional<std::string> line = engine.ReadLine()) {
    if (!reported && line->find(mateText) != std::string::npos) reported = millis(Clock::now() - start);
    if (line->starts_with("bestmove ")) {
      // "bestmove e2e4 ponder e7e5" has its next space at 13, so 4 characters are taken; without a
      // further space the rest of the line is.
      bestMove = line->substr(9, line->find(' ', 9) - 9);
      break;
    }
  }
  // If no line reported the mate, the time runs to the bestmove or the end of the output, and
  // found is false.
  return {reported.value_or(millis(Clock::now() - start)), reported.has_value() && IsMatingMove(mate, bestMove)};
}

double Percentile(std::vector<double> values, double fraction) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  // Five values at 0.5 give ceil(2.5) = 3, the third smallest. The minimum of 1 keeps a fraction
  // of 0 from indexing before the start; a fraction above 1 would run past the end.
  const auto rank = static_cast<size_t>(std::max(1.0, std::ceil(fraction * static_cast<double>(values.size()))));
  return values[rank - 1];
}

}  // namespace BenchMates

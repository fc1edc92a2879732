#pragma once
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "chess/text.h"
#include "engine/ai_settings.h"

// The forced mates confirmed by the reference engine (written by make_forced_mates.py), shared by
// the search's mate test and the time-to-mate benchmark.
namespace ForcedMates {

struct ForcedMate {
  std::string fen;
  int mateInMoves = 0;
  // Every first move that mates in mateInMoves, in long algebraic ("e7e8q").
  std::vector<std::string> matingMoves;
  std::string source;
};

// Lines "FEN;N;move move ...;source"; lines starting with "#" are comments.
inline std::vector<ForcedMate> Read(const std::string& path) {
  std::ifstream file(path);
  if (!file) throw std::runtime_error("cannot open " + path);
  std::vector<ForcedMate> mates;
  std::string line;
  while (std::getline(file, line)) {
    if (line.empty() || line.front() == '#') continue;
    const std::vector<std::string_view> fields = Chess::Text::Split(line, ';');
    const std::optional<int> distance = fields.size() >= 4 ? Chess::Text::ParseNumber<int>(fields[1]) : std::nullopt;
    if (!distance) throw std::runtime_error("malformed forced-mate line: " + line);
    ForcedMate mate;
    mate.fen = std::string(fields[0]);
    mate.mateInMoves = *distance;
    for (const std::string_view move : Chess::Text::Words(fields[2])) mate.matingMoves.emplace_back(move);
    // The source is free text and may hold the separator itself.
    mate.source = line.substr(static_cast<size_t>(fields[3].data() - line.data()));
    mates.push_back(std::move(mate));
  }
  return mates;
}

// The search as a hint or a reply runs it, with one change: a cap one iteration beyond the mate's
// 2N plies, so a search that misses the mate ends instead of deepening on.
inline Chess::AISettings MateSearchSettings(int mateInMoves) {
  Chess::AISettings settings;
  settings.useIterativeDeepening = true;
  settings.useTranspositionTable = true;
  settings.useFixedDepthSearch = true;
  settings.depth = 2 * mateInMoves + 1;
  settings.promotionsToSearch = Chess::MoveGenerator::PromotionMode::All;
  return settings;
}

}  // namespace ForcedMates

#pragma once
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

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
    std::istringstream fields(line);
    ForcedMate mate;
    std::string distance, moves;
    if (!std::getline(fields, mate.fen, ';') || !std::getline(fields, distance, ';') ||
        !std::getline(fields, moves, ';') || !std::getline(fields, mate.source)) {
      throw std::runtime_error("malformed forced-mate line: " + line);
    }
    mate.mateInMoves = std::stoi(distance);
    std::istringstream moveWords(moves);
    for (std::string move; moveWords >> move;) mate.matingMoves.push_back(move);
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

#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "chess/move.h"

namespace Tools {

struct SelfPlayOptions {
  int games = 3000;
  int plies = 12;             // a little past the book's depth
  int candidates = 4;         // MultiPV lines the next move is drawn from
  int toleranceCentipawns = 30;  // a candidate must score within this of the best line
  int depth = 10;
  int32_t seed = 20261223;
  int processes = 1;
};

// Short games of the referee against itself from the start position. Each move is drawn, with a
// generator seeded per game, among the engine's best lines that score close to the best one, so
// the openings vary the way players' openings do while no move is a blunder. Game k is the same
// on every run, whatever the number of processes.
// `progress` is called after each game with the number of games finished.
std::vector<std::vector<Chess::Move>> PlaySelfPlayGames(const std::string& engineExecutable, const SelfPlayOptions& options,
                                                        const std::function<void(int done)>& progress = {});

// The games as PGN, with tag pairs and a result, as a collection for the book tool to read.
std::string GamesAsPgn(const std::vector<std::vector<Chess::Move>>& games);

}  // namespace Tools

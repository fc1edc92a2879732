#pragma once
#include <string>
#include <vector>

#include "uci_engine.h"

// The positions of the time-to-mate benchmark: every confirmed forced mate of the test file, and
// an even sample of the shipped catalogue, each marked as coming from a game or a composed problem.
namespace BenchMates {

enum class Kind { Game, Problem };

struct BenchMate {
  std::string fen;
  int mateInMoves = 0;
  // The first moves that mate in mateInMoves, long algebraic; a catalogue level names only its
  // key, as the game judges it: by start and target square (a mate in one may name none).
  std::vector<std::string> matingMoves;
  bool squaresOnly = false;
  Kind kind = Kind::Game;
  std::string source;
};

// The pychess sources: ".pgn" files hold positions from play, ".olv" files compositions.
inline Kind KindOfSource(const std::string& source) {
  return source.find(".olv") != std::string::npos ? Kind::Problem : Kind::Game;
}

inline const char* KindName(Kind kind) { return kind == Kind::Game ? "game" : "problem"; }

// `perGroupAndKind` levels of each catalogue group and kind, spread evenly over the group.
std::vector<BenchMate> Read(const std::string& forcedMatesFile, const std::string& assetsFolder,
                            size_t perGroupAndKind);

// Whether `move` (long algebraic) is one of the mate's mating moves; any move is when none is named.
bool IsMatingMove(const BenchMate& mate, const std::string& move);

// One position's time, ms, and whether what was timed was found.
struct Timing {
  double millis = 0;
  bool found = false;
};

// An engine's "go mate N", over UCI: from the command to the first line that reports the mate in N;
// found when one did and the bestmove mates.
Timing TimeGoMate(Tools::UciEngine& engine, const BenchMate& mate);

// Nearest rank: the smallest value with at least that fraction of the values at or below it.
double Percentile(std::vector<double> values, double fraction);

}  // namespace BenchMates

#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "puzzle_line.h"
#include "source_problem.h"

namespace Tools {

constexpr int groupCount = 4;  // mates in 1 to 4

// A problem whose line is proven by our solver and confirmed by the referee.
struct VerifiedPuzzle {
  SourceProblem source;
  PuzzleLine line;
  double difficulty = 0;
  int64_t identifier = 0;
};

// Placement and side to move: what makes two puzzles the same to a player (counters and rights
// that do not change the picture do not count).
std::string PositionKey(const std::string& fen);

// A hash of the position key that is the same on every machine and run (FNV-1a).
uint64_t PositionHash(const std::string& positionKey);

// Stable 9-digit identifier of a position, so a record keeps its number when the catalogue is
// rebuilt; `taken` resolves the rare clash by counting up.
int64_t IdentifierFor(const std::string& positionKey, std::vector<int64_t>& taken);

// One mateIn (0-based) per day: a ten-day round of four mates in 1, three in 2, two in 3 and one
// in 4, so easy days come most often and every kind returns within ten days.
std::vector<int> ChallengeSchedule(int days);

struct ShippedCatalogue {
  std::array<std::vector<VerifiedPuzzle>, groupCount> groups;  // easiest first
  std::vector<VerifiedPuzzle> challenges;                      // in day order
  std::array<int, groupCount> earlyPromotionsLeftOut{};        // see AllocateCatalogue
};

// A level judges solver moves by their squares alone, so a player may promote to another piece
// than the stored one; before the last move that leaves the stored reply and the rest of the line
// meaningless (the reply may even be illegal then). Such lines can only be challenges, which
// compare the whole move.
bool PromotesBeforeTheLastMove(const PuzzleLine& line);

// Splits the verified pools (distinct positions) into challenges and levels. Each group gives its
// share of challenges spread evenly over its difficulty range, harder ones on later days; the rest
// become the group's levels, easiest first, at most maxLevels[g] of them. Challenges never use a
// line with promotion twins, since a challenge compares the whole move, promotion piece included;
// levels never use a line that promotes before its last move.
ShippedCatalogue AllocateCatalogue(std::array<std::vector<VerifiedPuzzle>, groupCount> pools, int challengeDays,
                                   const std::array<size_t, groupCount>& maxLevels);

// Writes levels/mate_in_<N>.txt, challenges/challenges.tsv and levels/provenance.tsv (one row per
// record: identifier, collection, authors, year, origin, and what was changed from the source).
void WriteCatalogue(const ShippedCatalogue& catalogue, const std::filesystem::path& assetsFolder);

}  // namespace Tools

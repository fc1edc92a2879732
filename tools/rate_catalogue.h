#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "puzzle/catalogue/level_record.h"
#include "shipped_records.h"

namespace Tools {

// What solving one record takes, as the rating formula reads it.
struct PuzzleEffort {
  // Nodes our exact mate solver spends proving the mate in N from the start, at most
  // proofNodeCap: a proof that needs more counts as the cap.
  uint64_t proofNodes = 0;
  // Along the stored line, every defender reply that holds out the full length left (the
  // variations the solver has to see through), summed over the defender's moves.
  int defences = 0;
  // The key's motif tags ("key-quiet", "key-check key-capture", ...), space-separated.
  std::string keyKinds;

  bool operator==(const PuzzleEffort&) const = default;
};

// Past this the deepest proofs cost seconds each; a cheaper cap would leave most mates in 3 and
// 4 at the cap, with only their defences and key to tell them apart.
inline constexpr uint64_t proofNodeCap = 50'000;

PuzzleEffort MeasureEffort(const Chess::Game::LevelRecord& record, int group);

// The effort on the formula's own scale: log2 of the proof's nodes, plus half a step per
// doubling of the defences, plus a step for a key players miss (quiet, a sacrifice...) or minus
// one for a key they try first (a check, a capture), plus two steps per move of the mate: the cap
// flattens the deepest proofs, and a longer mate has more moves to find.
double EffortScore(const PuzzleEffort& effort, int group);

// The non-decreasing sequence nearest to `values` in least squares (pool adjacent violators):
// a group's scores in its shipped order, made to rise as the group does.
std::vector<double> RisingFit(const std::vector<double>& values);

// The rating of each record from its effort: each group's levels fitted to rise in their order,
// a challenge its own score, all on one line through (median mate in 1 level, 1000) and (median
// mate in 4 level, 2000), rounded.
std::vector<int> Ratings(const std::vector<ShippedRecord>& records, const std::vector<PuzzleEffort>& efforts);

// "levels/ratings.tsv" in the assets folder: one "<identifier><TAB><rating><TAB><proof
// nodes><TAB><defences><TAB><key kinds>" line per record, in ShippedRecords' order, written by
// the importer and by `zelvar-tools rate`, checked by the catalogue test: never by hand.
std::filesystem::path RatingsFilePath(const std::filesystem::path& assets);

std::string RatingsText(const std::vector<ShippedRecord>& records, const std::vector<PuzzleEffort>& efforts);

// RatingsText with every record measured again.
std::string CatalogueRatingsText(const std::filesystem::path& assets);

// The efforts the ratings file stores, by line; empty when a line is not one RatingsText writes.
std::vector<PuzzleEffort> StoredEfforts(const std::string& ratingsText);

// Writes CatalogueRatingsText; `zelvar-tools rate [--assets DIR] [--check]`.
int RateCommand(int argc, const std::string* arguments);

}  // namespace Tools

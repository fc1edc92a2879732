/*
 * Turns verified puzzles into the text files the game ships: it gives positions their numbers,
 * divides the puzzles between daily challenges and levels, and writes both along with a table of
 * their origins. AllocateCatalogue decides where each puzzle goes and WriteCatalogue only writes
 * that result down. Identifiers have to be assigned before writing, since they link a record to
 * its provenance row. Throughout, group g holds the mates in g + 1.
 */
#include "catalogue_builder.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "chess/text.h"
#include "puzzle/catalogue/catalogue_files.h"
#include "puzzle/catalogue/level_record.h"

namespace Tools {
namespace {

using Chess::Game::CatalogueFiles;

constexpr const char* mirroredNote = "mirrored: colours swapped and ranks flipped, Black to move instead of White";

std::string LevelRecordText(const VerifiedPuzzle& puzzle) {
  Chess::Game::LevelRecord record;
  record.identifier = puzzle.identifier;
  record.fen = puzzle.source.fen;
  record.solverMoves = puzzle.line.solverMoves;
  record.defenderReplies = puzzle.line.defenderReplies;
  return Chess::Game::FormatLevelRecord(record);
}

// Provenance fields come from free text: no tab or line break may split a row.
std::string Cell(std::string text) {
  std::replace_if(text.begin(), text.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
  return text;
}

std::ofstream OpenForWriting(const std::filesystem::path& file) {
  std::filesystem::create_directories(file.parent_path());
  // Binary mode keeps line ends as a bare newline on every platform.
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) throw std::runtime_error("cannot write " + file.string());
  return out;
}

}  // namespace

std::string PositionKey(const std::string& fen) {
  std::vector<std::string_view> fields = Chess::Text::Words(fen);
  // Padding to two fields lets a FEN without a side to move yield an empty second field instead of
  // a read past the end. A full FEN ending in "w KQ - 0 1" is cut after the "w".
  fields.resize(2);
  return std::string(fields[0]) + " " + std::string(fields[1]);
}

uint64_t PositionHash(const std::string& positionKey) {
  uint64_t hash = 14695981039346656037ull;
  // The cast stops bytes above 127 from being sign-extended where char is signed, which would
  // change the hash between platforms. The multiplication is meant to wrap at 64 bits.
  for (const char c : positionKey) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  return hash;
}

int64_t IdentifierFor(const std::string& positionKey, std::vector<int64_t>& taken) {
  // The remainder runs from 0 to 899,999,999, so the sum has nine digits. On a clash the later
  // caller gets the next free number, with 999,999,999 wrapping to 100,000,000, so clashing
  // positions depend on the order of calls.
  auto identifier = static_cast<int64_t>(100'000'000 + PositionHash(positionKey) % 900'000'000);
  while (std::find(taken.begin(), taken.end(), identifier) != taken.end())
    identifier = identifier == 999'999'999 ? 100'000'000 : identifier + 1;
  taken.push_back(identifier);
  return identifier;
}

std::vector<int> ChallengeSchedule(int days) {
  static constexpr int round[] = {0, 1, 0, 2, 0, 1, 3, 0, 1, 2};
  std::vector<int> schedule;
  // Twelve days take one full round plus its first two entries, giving five mates in 1 and four in
  // 2.
  for (int day = 0; day < days; day++) schedule.push_back(round[day % std::size(round)]);
  return schedule;
}

bool PromotesBeforeTheLastMove(const PuzzleLine& line) {
  // The size test must come first, because end() - 1 is not valid on an empty line. A single
  // promoting move gives false, being the last move itself.
  return line.solverMoves.size() > 1 &&
         std::any_of(line.solverMoves.begin(), line.solverMoves.end() - 1, [](Chess::Move m) { return m.IsPromotion(); });
}

ShippedCatalogue AllocateCatalogue(std::array<std::vector<VerifiedPuzzle>, groupCount> pools, int challengeDays,
                                   const std::array<size_t, groupCount>& maxLevels) {
  const std::vector<int> schedule = ChallengeSchedule(challengeDays);
  ShippedCatalogue catalogue;
  std::array<std::vector<VerifiedPuzzle>, groupCount> challengePicks;
  for (int group = 0; group < groupCount; group++) {
    std::vector<VerifiedPuzzle>& pool = pools[group];
    // Stable, so puzzles of equal difficulty keep their incoming order and the same input gives
    // the same catalogue.
    std::stable_sort(pool.begin(), pool.end(), [](const auto& a, const auto& b) { return a.difficulty < b.difficulty; });
    const auto wanted = static_cast<size_t>(std::count(schedule.begin(), schedule.end(), group));
    std::vector<size_t> eligible;
    for (size_t i = 0; i < pool.size(); i++)
      if (!pool[i].line.promotionTwins) eligible.push_back(i);
    std::vector<bool> picked(pool.size(), false);
    const size_t take = std::min(wanted, eligible.size());
    // With 10 eligible puzzles and 4 to take, this picks eligible entries 0, 2, 5 and 7. As take
    // is at most the eligible count, the entries are distinct, and a take of 0 skips the loop and
    // its division.
    for (size_t k = 0; k < take; k++) picked[eligible[k * eligible.size() / take]] = true;
    for (size_t i = 0; i < pool.size(); i++) {
      // The order of the tests matters: a picked puzzle becomes a challenge even if it promotes
      // early. The pool is sorted, so the level limit cuts off the hardest ones.
      if (picked[i]) challengePicks[group].push_back(pool[i]);
      else if (PromotesBeforeTheLastMove(pool[i].line)) catalogue.earlyPromotionsLeftOut[group]++;
      else if (catalogue.groups[group].size() < maxLevels[group]) catalogue.groups[group].push_back(pool[i]);
    }
  }
  std::array<size_t, groupCount> used{};
  for (const int group : schedule) {
    // A group that has run out gives up its day and later challenges move forward, so the list can
    // be shorter than challengeDays; ImportProblems checks for that.
    if (used[group] >= challengePicks[group].size()) continue;
    catalogue.challenges.push_back(challengePicks[group][used[group]++]);
  }
  return catalogue;
}

void WriteCatalogue(const ShippedCatalogue& catalogue, const std::filesystem::path& assetsFolder) {
  const std::filesystem::path levels = assetsFolder / CatalogueFiles::levelsFolder;
  std::ofstream provenance = OpenForWriting(levels / "provenance.tsv");
  provenance << "# Where every level and challenge comes from. Written by zelvar-tools import-problems.\n"
             << "# identifier\tcollection\tauthors\tyear\torigin\tchange\n";
  // Called right after each record is written, so the rows follow the order of the level files and
  // then the challenges. The last column stays empty for an unchanged position.
  const auto cite = [&](const VerifiedPuzzle& puzzle) {
    provenance << puzzle.identifier << '\t' << Cell(puzzle.source.collection) << '\t' << Cell(puzzle.source.authors)
               << '\t' << Cell(puzzle.source.year) << '\t' << Cell(puzzle.source.origin) << '\t'
               << (puzzle.source.mirrored ? mirroredNote : "") << '\n';
  };
  for (int group = 0; group < groupCount; group++) {
    std::ofstream out = OpenForWriting(levels / CatalogueFiles::GroupFileName(group));
    out << "# Mate in " << group + 1 << ": " << catalogue.groups[group].size()
        << " levels, easiest first. Written by zelvar-tools import-problems.\n";
    for (const VerifiedPuzzle& puzzle : catalogue.groups[group]) {
      out << LevelRecordText(puzzle) << '\n';
      cite(puzzle);
    }
  }
  std::ofstream out = OpenForWriting(assetsFolder / CatalogueFiles::challengesFile);
  out << "# " << catalogue.challenges.size()
      << " daily challenges in day order: mateIn (0-based), a tab, the level record. Written by zelvar-tools.\n";
  for (const VerifiedPuzzle& puzzle : catalogue.challenges) {
    // A mate in 3 has three solver moves and is written as 2. The line must hold at least one
    // move, or the unsigned subtraction would wrap.
    out << puzzle.line.solverMoves.size() - 1 << '\t' << LevelRecordText(puzzle) << '\n';
    cite(puzzle);
  }
}

}  // namespace Tools

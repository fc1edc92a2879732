/*
 * Turns a folder of problem collections into the shipped puzzle catalogue. ImportProblems drives
 * the steps in order: read, drop repeated positions, mirror some, prove, derive extra mates in 1
 * from the proven lines and prove those too, referee and score, thin out the mates in 1, allocate
 * and write. One ImportTally goes through most steps and feeds the closing summary. Groups are
 * indexed by mateIn - 1 throughout. Proving runs on several threads, yet results keep their input
 * order, which the choice among duplicates and the identifiers build on.
 */
#include "import_problems.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

#include "catalogue_builder.h"
#include "chess/board.h"
#include "chess/fen_utility.h"
#include "chess/text.h"
#include "difficulty.h"
#include "mate_in_one_supply.h"
#include "mirror.h"
#include "rate_catalogue.h"
#include "tag_catalogue.h"
#include "olv_reader.h"
#include "pgn_puzzle_reader.h"
#include "puzzle_line.h"
#include "referee.h"
#include "source_text.h"

namespace Tools {
namespace {

// What happened to the problems of each group, for the closing summary.
struct ImportTally {
  // In these arrays slot mateIn - 1 belongs to a group, so a mate in 3 is counted in slot 2.
  std::array<int, groupCount> read{};
  std::array<int, groupCount> mirrored{};
  std::array<int, groupCount> derivedBeforeMate{};
  std::array<int, groupCount> derivedSideLine{};
  // Can go down again: PreferMatesInOne moves puzzles from here to the dropped ones.
  std::array<int, groupCount> kept{};
  std::array<int, groupCount> castlingDropped{};
  std::map<std::string, int> skippedByReader;
  std::map<std::string, std::array<int, groupCount>> dropped;

  // The map creates a zeroed row for a reason it has not met, so new reasons need no registration.
  void Drop(int group, const std::string& reason) { dropped[reason][group]++; }
};

std::vector<SourceProblem> ReadSources(const std::filesystem::path& folder, ImportTally& tally) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) files.push_back(entry.path());
  // Directory iteration promises no order. Sorting fixes which of two equal positions is read
  // first and therefore kept.
  std::sort(files.begin(), files.end());
  std::vector<SourceProblem> problems;
  for (const std::filesystem::path& file : files) {
    const std::string name = file.filename().string();
    std::vector<SourceProblem> read;
    std::vector<SkippedProblem> skipped;
    if (file.extension() == ".olv") {
      auto result = ReadOlv(ReadSourceText(file), name);
      read = std::move(result.problems), skipped = std::move(result.skipped);
    } else if (file.extension() == ".pgn" && (name.rfind("mate_in_", 0) == 0 || name.rfind("lichess_study_", 0) == 0)) {
      auto result = ReadPgnPuzzles(ReadSourceText(file), name);
      read = std::move(result.problems), skipped = std::move(result.skipped);
    } else {
      // Files of other kinds or names are passed over without being counted as skipped.
      continue;
    }
    std::cout << "read " << name << ": " << read.size() << " candidates, " << skipped.size() << " skipped\n";
    for (const SkippedProblem& skip : skipped) tally.skippedByReader[skip.reason]++;
    for (SourceProblem& problem : read) {
      // Relies on the readers giving mateIn from 1 to 4; another value would index outside the
      // array.
      tally.read[problem.mateIn - 1]++;
      problems.push_back(std::move(problem));
    }
  }
  return problems;
}

// Runs work(i) for i in 0..count-1 on `jobs` threads, printing a progress line now and then.
template <typename Work>
void InParallel(size_t count, int jobs, const std::string& what, Work work) {
  // Two counters are needed because items finish out of order: one hands out indices, the other
  // counts completed work.
  std::atomic<size_t> next{0}, done{0};
  std::mutex printing;
  std::vector<std::thread> threads;
  for (int t = 0; t < jobs; t++) {
    threads.emplace_back([&] {
      // fetch_add returns the old value, so no index goes to two threads. With a count of 3, the
      // values 0, 1 and 2 are worked on, and a thread that draws 3 or more ends.
      for (size_t i; (i = next.fetch_add(1)) < count;) {
        work(i);
        const size_t finished = done.fetch_add(1) + 1;
        // Tests the thread's own copy of the count, so each milestone is printed once even when
        // other threads finish meanwhile.
        if (finished % 250 == 0 || finished == count) {
          std::lock_guard lock(printing);
          std::cout << what << ": " << finished << "/" << count << std::endl;
        }
      }
    });
  }
  // The threads hold references to this function's locals and to the caller's work, so they must
  // end before it returns.
  for (std::thread& thread : threads) thread.join();
}

// Replaces the third FEN field and keeps the rest: "... w KQ - 0 1" becomes "... w - - 0 1".
std::string WithoutCastling(const std::string& fen) {
  std::vector<std::string_view> fields = Chess::Text::Words(fen);
  // A shortened FEN gets empty fields here, so reading the first four below stays in bounds.
  if (fields.size() < 4) fields.resize(4);
  std::string text = std::string(fields[0]) + " " + std::string(fields[1]) + " - " + std::string(fields[3]);
  for (size_t i = 4; i < fields.size(); i++) (text += " ") += fields[i];
  return text;
}

// The FEN in source is the one result was computed from; Solve changes both together when it drops
// the castling rights.
struct Candidate {
  SourceProblem source;
  LineResult result;
  bool castlingDropped = false;  // kept only once the guessed castling rights were taken away
};

// Our own proof of every problem. A problem whose guessed castling rights spoil it is tried
// again without them: composers assume castling only where the solution needs it.
std::vector<Candidate> Solve(std::vector<SourceProblem> problems, const ImportOptions& options, const std::string& what) {
  // Sized before the threads start, so each work item writes its own element without a lock and
  // candidates[i] answers problems[i].
  std::vector<Candidate> candidates(problems.size());
  InParallel(problems.size(), options.jobs, what, [&](size_t i) {
    Candidate& candidate = candidates[i];
    candidate.source = problems[i];
    candidate.result = FindPuzzleLine(candidate.source.fen, candidate.source.mateIn, options.nodeBudget);
    // When the retry fails too, the first result stays, so the fault reported belongs to the FEN
    // as it was read.
    if (candidate.result.fault != LineFault::None && candidate.source.castlingGuessed) {
      const std::string plain = WithoutCastling(candidate.source.fen);
      LineResult retry = FindPuzzleLine(plain, candidate.source.mateIn, options.nodeBudget);
      if (retry.fault == LineFault::None) {
        // The FEN must change with the result, since the referee, the scoring and the derived
        // positions all start the line from it.
        candidate.source.fen = plain;
        candidate.result = std::move(retry);
        candidate.castlingDropped = true;
      }
    }
  });
  return candidates;
}

// The referee's word on every proven line; the confirmed ones get their difficulty and number.
std::array<std::vector<VerifiedPuzzle>, groupCount> RefereeAndScore(const std::vector<Candidate>& kept,
                                                                    const ImportOptions& options, ImportTally& tally) {
  // Tasks are built in the order of kept, and verdicts[i] is read below as the answer for kept[i].
  std::vector<RefereeTask> tasks;
  for (const Candidate& candidate : kept)
    tasks.push_back({candidate.source.fen, candidate.source.mateIn, candidate.result.line.solverMoves,
                     candidate.result.line.defenderReplies});
  std::cout << "refereeing " << tasks.size() << " lines on " << options.jobs << " engine processes" << std::endl;
  const std::vector<RefereeVerdict> verdicts =
      CheckAllWithReferee(tasks, options.referee, options.jobs, RefereeLimits{}, [&](size_t done) {
        if (done % 250 == 0 || done == tasks.size()) std::cout << "refereeing: " << done << "/" << tasks.size() << std::endl;
      });

  std::array<std::vector<VerifiedPuzzle>, groupCount> pools;
  // One list serves all groups, so a number taken by a mate in 1 is not given to a deeper puzzle
  // either.
  std::vector<int64_t> identifiers;
  for (size_t i = 0; i < kept.size(); i++) {
    const Candidate& candidate = kept[i];
    const int group = candidate.source.mateIn - 1;
    // The reason is cut at the first " (", so that a text like "wrong reply (step 2)" would be
    // tallied as "wrong reply". Without a parenthesis find returns npos and the whole text is
    // kept.
    if (!verdicts[i].confirmed) {
      // The step number varies; the summary groups by what the referee found.
      tally.Drop(group, verdicts[i].reason.substr(0, verdicts[i].reason.find(" (")));
      std::cout << "referee drops " << candidate.source.fen << ": " << verdicts[i].reason << "\n";
      continue;
    }
    VerifiedPuzzle puzzle;
    puzzle.source = candidate.source;
    puzzle.line = candidate.result.line;
    // The score uses the node count of the proof that succeeded, which is the retry's when
    // castling was dropped.
    puzzle.difficulty = DifficultyScore(puzzle.source.fen, puzzle.line, candidate.result.nodes);
    puzzle.identifier = IdentifierFor(PositionKey(puzzle.source.fen), identifiers);
    pools[group].push_back(std::move(puzzle));
    tally.kept[group]++;
  }
  return pools;
}

// Keeps only the mates in 1 that `preferred` accepts, when there are enough of those for the
// levels and the challenges; the others are dropped for `reason`.
template <typename Preferred>
void PreferMatesInOne(std::vector<VerifiedPuzzle>& matesInOne, size_t needed, Preferred preferred,
                      const std::string& reason, ImportTally& tally) {
  // All or nothing: with 1012 needed and 1011 preferred, the list stays untouched; with 1012
  // preferred, the others all go.
  if (static_cast<size_t>(std::count_if(matesInOne.begin(), matesInOne.end(), preferred)) < needed) return;
  // The tally is adjusted inside the predicate, so a puzzle leaves the kept count at the moment it
  // joins the dropped ones. The survivors keep their order.
  std::erase_if(matesInOne, [&](const VerifiedPuzzle& p) {
    if (preferred(p)) return false;
    tally.Drop(0, reason);
    tally.kept[0]--;
    return true;
  });
}

// Every position a player meets with the solver to move while solving the deeper puzzles.
std::set<std::string> PositionsOnLines(const std::vector<VerifiedPuzzle>& puzzles) {
  std::set<std::string> positions;
  for (const VerifiedPuzzle& puzzle : puzzles) {
    // Mates in 1 are left out because PrintSummary passes them in as well; their own starting
    // positions would otherwise count as lying on a deeper line.
    if (puzzle.line.solverMoves.size() < 2) continue;
    for (std::string& key : SolverPositionsOnLine(puzzle.source.fen, puzzle.line)) positions.insert(std::move(key));
  }
  return positions;
}

// A third of the positions from played games, chosen by their hash so a rebuild picks the same
// ones, become Black-to-move puzzles: the sources hardly ever have Black to move, so the board
// would otherwise almost never be seen from Black. Compositions stay as their composers set them.
void MirrorAShareOfGames(std::vector<SourceProblem>& problems, ImportTally& tally) {
  for (SourceProblem& problem : problems) {
    // The hash is taken from the FEN as read, before mirroring, so the choice depends on the
    // position alone and not on file order. A hash of 9 is mirrored; 10 and 11 are not.
    if (!problem.fromGame || PositionHash(PositionKey(problem.fen)) % 3 != 0) continue;
    problem.fen = MirroredFen(problem.fen);
    problem.mirrored = true;
    tally.mirrored[problem.mateIn - 1]++;
  }
}

void PrintSummary(const ImportTally& tally, const ShippedCatalogue& shipped) {
  // Prints a label padded to 58 columns and then one 8-wide number per group, which keeps the rows
  // aligned.
  const auto row = [](const std::string& label, const std::array<int, groupCount>& counts) {
    std::cout << std::left << std::setw(58) << label << std::right;
    for (const int count : counts) std::cout << std::setw(8) << count;
    std::cout << "\n";
  };
  std::cout << "\nsummary            (columns: mate in 1, 2, 3, 4)\n";
  row("read from the sources", tally.read);
  row("mirrored to Black to move (games only)", tally.mirrored);
  row("derived mates in 1: another defence", tally.derivedSideLine);
  row("derived mates in 1: position before the mate", tally.derivedBeforeMate);
  for (const auto& [reason, counts] : tally.dropped) row("dropped: " + reason, counts);
  row("proven only once guessed castling was removed", tally.castlingDropped);
  row("kept (proven, refereed, distinct)", tally.kept);
  std::array<int, groupCount> levels{}, challenges{}, blackToMove{}, mirrored{};
  // Gathers challenges and levels together, so the counts below cover everything shipped.
  std::vector<VerifiedPuzzle> all = shipped.challenges;
  for (int g = 0; g < groupCount; g++) {
    levels[g] = static_cast<int>(shipped.groups[g].size());
    all.insert(all.end(), shipped.groups[g].begin(), shipped.groups[g].end());
  }
  // Challenges are stored in day order, not by group, so the group comes from the line's length:
  // three solver moves fall in slot 2.
  for (const VerifiedPuzzle& challenge : shipped.challenges) challenges[challenge.line.solverMoves.size() - 1]++;
  const std::set<std::string> onLines = PositionsOnLines(all);
  int matesInOneOnLines = 0;
  for (const VerifiedPuzzle& puzzle : all) {
    const size_t group = puzzle.line.solverMoves.size() - 1;
    // The position key is placement and side to move, so its ending tells who moves.
    if (PositionKey(puzzle.source.fen).ends_with(" b")) blackToMove[group]++;
    if (puzzle.source.mirrored) mirrored[group]++;
    if (group == 0 && onLines.count(PositionKey(puzzle.source.fen))) matesInOneOnLines++;
  }
  row("left out of levels: promotes before its last move", shipped.earlyPromotionsLeftOut);
  row("shipped as levels", levels);
  row("shipped as challenges", challenges);
  row("shipped with Black to move", blackToMove);
  row("shipped mirrored from a game", mirrored);
  std::cout << "shipped mates in 1 on a shipped line of a deeper puzzle: " << matesInOneOnLines << "\n";
  std::cout << "skipped while reading (not direct mates in 1-4, fairy, twins, illegal):\n";
  for (const auto& [reason, count] : tally.skippedByReader) std::cout << "  " << reason << ": " << count << "\n";
}

}  // namespace

// Returns 0 when there are enough challenges and each group reaches its minimum, otherwise 1. The
// catalogue is written in both cases.
int ImportProblems(const ImportOptions& options) {
  ImportTally tally;
  std::vector<SourceProblem> problems = ReadSources(options.sources, tally);

  std::set<std::string> seen;  // positions already taken, across every group
  std::vector<SourceProblem> distinct;
  for (SourceProblem& problem : problems) {
    // insert reports false in second for a key already present, so the first problem read wins,
    // even when the repeat belongs to another group.
    if (!seen.insert(PositionKey(problem.fen)).second) tally.Drop(problem.mateIn - 1, "the same position twice in the sources");
    else distinct.push_back(std::move(problem));
  }
  MirrorAShareOfGames(distinct, tally);
  std::vector<Candidate> solved = Solve(std::move(distinct), options, "proving");

  std::vector<Candidate> kept;
  for (Candidate& candidate : solved) {
    // From here on kept holds proven candidates only, which the derivation and the referee rely
    // on.
    if (candidate.result.fault != LineFault::None) {
      tally.Drop(candidate.source.mateIn - 1, LineFaultName(candidate.result.fault));
      continue;
    }
    if (candidate.castlingDropped) tally.castlingDropped[candidate.source.mateIn - 1]++;
    kept.push_back(std::move(candidate));
  }

  // A separate list is needed: adding to kept while looping over it could move its elements and
  // leave candidate dangling.
  std::vector<SourceProblem> derived;
  for (const Candidate& candidate : kept) {
    if (candidate.source.mateIn < 2) continue;
    if (auto sideLine = SideLineMateInOne(candidate.source, candidate.result.line, seen)) {
      // Recorded at once, so neither the position before the mate below nor a later candidate can
      // add the same position again.
      seen.insert(PositionKey(sideLine->fen));
      tally.derivedSideLine[0]++;
      derived.push_back(std::move(*sideLine));
    }
    SourceProblem beforeMate = PositionBeforeMate(candidate.source, candidate.result.line);
    if (!seen.insert(PositionKey(beforeMate.fen)).second) continue;  // common in real games and in twins of ideas
    tally.derivedBeforeMate[0]++;
    derived.push_back(std::move(beforeMate));
  }
  // Derived positions go through the same proof as the sources. They are mates in 1, so their
  // failures are tallied in slot 0 and nothing further is derived from them.
  for (Candidate& candidate : Solve(std::move(derived), options, "proving derived mates in 1")) {
    if (candidate.result.fault == LineFault::None) kept.push_back(std::move(candidate));
    else tally.Drop(0, LineFaultName(candidate.result.fault));
  }

  std::array<std::vector<VerifiedPuzzle>, groupCount> pools = RefereeAndScore(kept, options, tally);
  // A thousand mates in 1 are plenty of levels; every further record only lengthens the start.
  const std::array<size_t, groupCount> maxLevels = {1000, 100000, 100000, 100000};
  // The schedule holds 0-based mate lengths, so counting zeros gives the days that need a mate in
  // 1. For 30 days that is 3 rounds of 4, or 12, which makes 1012 needed with the levels.
  const std::vector<int> schedule = ChallengeSchedule(options.challengeDays);
  const size_t matesInOneNeeded = maxLevels[0] + static_cast<size_t>(std::count(schedule.begin(), schedule.end(), 0));
  // A mate in 1 met again at the end of a deeper puzzle is no new puzzle to the player.
  std::vector<VerifiedPuzzle> deeper;
  // Built after refereeing, so a line the referee refused cannot push out a mate in 1.
  for (int g = 1; g < groupCount; g++) deeper.insert(deeper.end(), pools[g].begin(), pools[g].end());
  const std::set<std::string> onLines = PositionsOnLines(deeper);
  PreferMatesInOne(pools[0], matesInOneNeeded, [&](const VerifiedPuzzle& p) { return !onLines.count(PositionKey(p.source.fen)); },
                   "lies on a deeper puzzle's line (enough off them)", tally);
  // Any mate wins a mate in 1, but a single mating move makes the fairer puzzle.
  PreferMatesInOne(pools[0], matesInOneNeeded, [](const VerifiedPuzzle& p) { return p.line.matingMoves == 1; },
                   "more than one mating move (enough with one)", tally);
  // The pools are moved from here and must not be read afterwards; the summary works from the
  // shipped catalogue.
  const ShippedCatalogue shipped = AllocateCatalogue(std::move(pools), options.challengeDays, maxLevels);
  WriteCatalogue(shipped, options.assets);
  // Tags and ratings are made from the assets folder, so they come after WriteCatalogue has put
  // the new records there. Each temporary stream closes its file at the end of its statement.
  std::ofstream(TagsFilePath(options.assets)) << CatalogueTagsText(options.assets);
  std::ofstream(RatingsFilePath(options.assets)) << CatalogueRatingsText(options.assets);
  PrintSummary(tally, shipped);

  // The least number of levels for each group, mates in 1 first. A single short group is enough to
  // trigger the warning and the exit status 1.
  const std::array<size_t, groupCount> minimum = {600, 600, 500, 300};
  bool enough = shipped.challenges.size() >= static_cast<size_t>(options.challengeDays);
  for (int g = 0; g < groupCount; g++) enough = enough && shipped.groups[g].size() >= minimum[g];
  if (!enough) std::cout << "warning: fewer levels or challenges than the game needs\n";
  return enough ? 0 : 1;
}

}  // namespace Tools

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
#include "olv_reader.h"
#include "pgn_puzzle_reader.h"
#include "puzzle_line.h"
#include "referee.h"

namespace Tools {
namespace {

// What happened to the problems of each group, for the closing summary.
struct ImportTally {
  std::array<int, groupCount> read{};
  std::array<int, groupCount> derived{};
  std::array<int, groupCount> kept{};
  std::array<int, groupCount> castlingDropped{};
  std::map<std::string, int> skippedByReader;
  std::map<std::string, std::array<int, groupCount>> dropped;

  void Drop(int group, const std::string& reason) { dropped[reason][group]++; }
};

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<SourceProblem> ReadSources(const std::filesystem::path& folder, ImportTally& tally) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  std::vector<SourceProblem> problems;
  for (const std::filesystem::path& file : files) {
    const std::string name = file.filename().string();
    std::vector<SourceProblem> read;
    std::vector<SkippedProblem> skipped;
    if (file.extension() == ".olv") {
      auto result = ReadOlv(ReadFile(file), name);
      read = std::move(result.problems), skipped = std::move(result.skipped);
    } else if (file.extension() == ".pgn" && (name.rfind("mate_in_", 0) == 0 || name.rfind("lichess_study_", 0) == 0)) {
      auto result = ReadPgnPuzzles(ReadFile(file), name);
      read = std::move(result.problems), skipped = std::move(result.skipped);
    } else {
      continue;
    }
    std::cout << "read " << name << ": " << read.size() << " candidates, " << skipped.size() << " skipped\n";
    for (const SkippedProblem& skip : skipped) tally.skippedByReader[skip.reason]++;
    for (SourceProblem& problem : read) {
      tally.read[problem.mateIn - 1]++;
      problems.push_back(std::move(problem));
    }
  }
  return problems;
}

// Runs work(i) for i in 0..count-1 on `jobs` threads, printing a progress line now and then.
template <typename Work>
void InParallel(size_t count, int jobs, const std::string& what, Work work) {
  std::atomic<size_t> next{0}, done{0};
  std::mutex printing;
  std::vector<std::thread> threads;
  for (int t = 0; t < jobs; t++) {
    threads.emplace_back([&] {
      for (size_t i; (i = next.fetch_add(1)) < count;) {
        work(i);
        const size_t finished = done.fetch_add(1) + 1;
        if (finished % 250 == 0 || finished == count) {
          std::lock_guard lock(printing);
          std::cout << what << ": " << finished << "/" << count << std::endl;
        }
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
}

std::string WithoutCastling(const std::string& fen) {
  std::vector<std::string_view> fields = Chess::Text::Words(fen);
  if (fields.size() < 4) fields.resize(4);
  std::string text = std::string(fields[0]) + " " + std::string(fields[1]) + " - " + std::string(fields[3]);
  for (size_t i = 4; i < fields.size(); i++) (text += " ") += fields[i];
  return text;
}

struct Candidate {
  SourceProblem source;
  LineResult result;
  bool castlingDropped = false;  // kept only once the guessed castling rights were taken away
};

// Our own proof of every problem. A problem whose guessed castling rights spoil it is tried
// again without them: composers assume castling only where the solution needs it.
std::vector<Candidate> Solve(std::vector<SourceProblem> problems, const ImportOptions& options, const std::string& what) {
  std::vector<Candidate> candidates(problems.size());
  InParallel(problems.size(), options.jobs, what, [&](size_t i) {
    Candidate& candidate = candidates[i];
    candidate.source = problems[i];
    candidate.result = FindPuzzleLine(candidate.source.fen, candidate.source.mateIn, options.nodeBudget);
    if (candidate.result.fault != LineFault::None && candidate.source.castlingGuessed) {
      const std::string plain = WithoutCastling(candidate.source.fen);
      LineResult retry = FindPuzzleLine(plain, candidate.source.mateIn, options.nodeBudget);
      if (retry.fault == LineFault::None) {
        candidate.source.fen = plain;
        candidate.result = std::move(retry);
        candidate.castlingDropped = true;
      }
    }
  });
  return candidates;
}

// The position one solver move before the mate: a mate in 1 with a single mating move, since the
// parent's last move was proven the only one.
SourceProblem PositionBeforeMate(const Candidate& parent) {
  Chess::Board board;
  board.LoadPosition(parent.source.fen);
  const PuzzleLine& line = parent.result.line;
  for (size_t i = 0; i + 1 < line.solverMoves.size(); i++) {
    board.MakeMove(line.solverMoves[i]);
    board.MakeMove(line.defenderReplies[i]);
  }
  const std::string fen = Chess::FenUtility::CurrentFen(board);
  const std::vector<std::string_view> fields = Chess::Text::Words(fen);
  SourceProblem derived = parent.source;
  derived.fen = std::string(fields[0]) + " " + std::string(fields[1]) + " " + std::string(fields[2]) + " " +
                std::string(fields[3]) + " 0 1";
  derived.mateIn = 1;
  derived.origin = "the position before the mate of a mate in " + std::to_string(parent.source.mateIn) +
                   (parent.source.origin.empty() ? "" : " (" + parent.source.origin + ")");
  derived.castlingGuessed = false;
  return derived;
}

// The referee's word on every proven line; the confirmed ones get their difficulty and number.
std::array<std::vector<VerifiedPuzzle>, groupCount> RefereeAndScore(const std::vector<Candidate>& kept,
                                                                    const ImportOptions& options, ImportTally& tally) {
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
  std::vector<int64_t> identifiers;
  for (size_t i = 0; i < kept.size(); i++) {
    const Candidate& candidate = kept[i];
    const int group = candidate.source.mateIn - 1;
    if (!verdicts[i].confirmed) {
      // The step number varies; the summary groups by what the referee found.
      tally.Drop(group, verdicts[i].reason.substr(0, verdicts[i].reason.find(" (")));
      std::cout << "referee drops " << candidate.source.fen << ": " << verdicts[i].reason << "\n";
      continue;
    }
    VerifiedPuzzle puzzle;
    puzzle.source = candidate.source;
    puzzle.line = candidate.result.line;
    puzzle.difficulty = DifficultyScore(puzzle.source.fen, puzzle.line, candidate.result.nodes);
    puzzle.identifier = IdentifierFor(PositionKey(puzzle.source.fen), identifiers);
    pools[group].push_back(std::move(puzzle));
    tally.kept[group]++;
  }
  return pools;
}

// Any mate wins a mate in 1, but a single mating move makes the fairer puzzle: when there are
// enough of those for the levels and the challenges, the others stay out.
void PreferSingleMatingMoves(std::vector<VerifiedPuzzle>& matesInOne, size_t needed, ImportTally& tally) {
  const auto single = static_cast<size_t>(
      std::count_if(matesInOne.begin(), matesInOne.end(), [](const auto& p) { return p.line.matingMoves == 1; }));
  if (single < needed) return;
  std::erase_if(matesInOne, [&](const VerifiedPuzzle& p) {
    if (p.line.matingMoves == 1) return false;
    tally.Drop(0, "more than one mating move (enough with one)");
    tally.kept[0]--;
    return true;
  });
}

void PrintSummary(const ImportTally& tally, const ShippedCatalogue& shipped) {
  const auto row = [](const std::string& label, const std::array<int, groupCount>& counts) {
    std::cout << std::left << std::setw(46) << label << std::right;
    for (const int count : counts) std::cout << std::setw(8) << count;
    std::cout << "\n";
  };
  std::cout << "\nsummary            (columns: mate in 1, 2, 3, 4)\n";
  row("read from the sources", tally.read);
  row("derived mates in 1 (position before the mate)", tally.derived);
  for (const auto& [reason, counts] : tally.dropped) row("dropped: " + reason, counts);
  row("proven only once guessed castling was removed", tally.castlingDropped);
  row("kept (proven, refereed, distinct)", tally.kept);
  std::array<int, groupCount> levels{}, challenges{};
  for (int g = 0; g < groupCount; g++) levels[g] = static_cast<int>(shipped.groups[g].size());
  for (const VerifiedPuzzle& challenge : shipped.challenges) challenges[challenge.line.solverMoves.size() - 1]++;
  row("left out of levels: promotes before its last move", shipped.earlyPromotionsLeftOut);
  row("shipped as levels", levels);
  row("shipped as challenges", challenges);
  std::cout << "skipped while reading (not direct mates in 1-4, fairy, twins, illegal):\n";
  for (const auto& [reason, count] : tally.skippedByReader) std::cout << "  " << reason << ": " << count << "\n";
}

}  // namespace

int ImportProblems(const ImportOptions& options) {
  ImportTally tally;
  std::vector<SourceProblem> problems = ReadSources(options.sources, tally);

  std::set<std::string> seen;  // positions already taken, across every group
  std::vector<SourceProblem> distinct;
  for (SourceProblem& problem : problems) {
    if (!seen.insert(PositionKey(problem.fen)).second) tally.Drop(problem.mateIn - 1, "the same position twice in the sources");
    else distinct.push_back(std::move(problem));
  }
  std::vector<Candidate> solved = Solve(std::move(distinct), options, "proving");

  std::vector<Candidate> kept;
  for (Candidate& candidate : solved) {
    if (candidate.result.fault != LineFault::None) {
      tally.Drop(candidate.source.mateIn - 1, LineFaultName(candidate.result.fault));
      continue;
    }
    if (candidate.castlingDropped) tally.castlingDropped[candidate.source.mateIn - 1]++;
    kept.push_back(std::move(candidate));
  }

  std::vector<SourceProblem> beforeMate;
  for (const Candidate& candidate : kept) {
    if (candidate.source.mateIn < 2) continue;
    SourceProblem derived = PositionBeforeMate(candidate);
    if (!seen.insert(PositionKey(derived.fen)).second) continue;  // common in real games and in twins of ideas
    tally.derived[0]++;
    beforeMate.push_back(std::move(derived));
  }
  for (Candidate& candidate : Solve(std::move(beforeMate), options, "proving derived mates in 1")) {
    if (candidate.result.fault == LineFault::None) kept.push_back(std::move(candidate));
    else tally.Drop(0, LineFaultName(candidate.result.fault));
  }

  std::array<std::vector<VerifiedPuzzle>, groupCount> pools = RefereeAndScore(kept, options, tally);
  // A thousand mates in 1 are plenty of levels; every further record only lengthens the start.
  const std::array<size_t, groupCount> maxLevels = {1000, 100000, 100000, 100000};
  const std::vector<int> schedule = ChallengeSchedule(options.challengeDays);
  PreferSingleMatingMoves(pools[0], maxLevels[0] + static_cast<size_t>(std::count(schedule.begin(), schedule.end(), 0)), tally);
  const ShippedCatalogue shipped = AllocateCatalogue(std::move(pools), options.challengeDays, maxLevels);
  WriteCatalogue(shipped, options.assets);
  PrintSummary(tally, shipped);

  const std::array<size_t, groupCount> minimum = {600, 600, 500, 300};
  bool enough = shipped.challenges.size() >= static_cast<size_t>(options.challengeDays);
  for (int g = 0; g < groupCount; g++) enough = enough && shipped.groups[g].size() >= minimum[g];
  if (!enough) std::cout << "warning: fewer levels or challenges than the game needs\n";
  return enough ? 0 : 1;
}

}  // namespace Tools

/*
 * Spreads the puzzle checks over forked processes and gathers their results into one summary. The
 * parent loads the data and builds the entry list before forking, because a result names its
 * puzzle only by its index in that list. Each child runs both checks on its share of the entries
 * and writes one line per entry to its own pipe. The parent polls the pipes, cuts the bytes into
 * lines and passes them to a Collector, which counts them. Once the pipes are closed it waits for
 * the children and counts unreported entries as failures.
 */
#include "run_levels.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <numeric>
#include <random>
#include <stdexcept>
#include <tuple>

#include "chess/board.h"
#include "chess/fen_utility.h"
#include "chess/text.h"
#include "engine/ai_settings_file.h"
#include "platform/core/log.h"
#include "puzzle/catalogue/catalogue_files.h"
#include "record_check.h"

namespace Tools {

using namespace Chess::Game;

namespace {

std::vector<PuzzleEntry> SelectedPuzzles(const RunLevelsOptions& options, const LevelData& levels,
                                         const ChallengeLevels& challenges) {
  std::vector<PuzzleEntry> entries;
  if (options.levels)
    for (size_t group = 0; group < levels.mates.size(); group++)
      for (size_t level = 0; level < levels.mates[group].levels.size(); level++)
        entries.push_back({false, static_cast<int>(group), static_cast<int>(group), static_cast<int>(level),
                           levels.mates[group].levels[level]});
  if (options.challenges)
    for (size_t index = 0; index < challenges.levels.size(); index++)
      entries.push_back({true, challenges.levels[index].mateIn, -1, static_cast<int>(index), challenges.levels[index].fen});
  // A sample of 0, or one no smaller than the list, keeps everything. Otherwise the seeded shuffle
  // picks the records and the sort puts them back in catalogue order, levels before challenges
  // since false sorts before true.
  if (options.sample > 0 && options.sample < static_cast<int>(entries.size())) {
    std::mt19937_64 random(options.seed);
    std::shuffle(entries.begin(), entries.end(), random);
    entries.resize(options.sample);
    std::sort(entries.begin(), entries.end(), [](const PuzzleEntry& a, const PuzzleEntry& b) {
      return std::tie(a.challenge, a.group, a.index) < std::tie(b.challenge, b.group, b.index);
    });
  }
  return entries;
}

// The id is the text before the first comma; without a comma substr takes the whole record. A
// mateCount of 1 prints as "mate in 2".
std::string RecordName(const PuzzleEntry& entry) {
  return entry.Name() + " (id " + entry.record.substr(0, entry.record.find(',')) + ", mate in " +
         std::to_string(entry.mateCount + 1) + ")";
}

// Outcomes travel from a worker as one line: index, then kind, detail and deviation of the
// solution, then kind and detail of the wrong move, separated by tabs.
std::string OneField(std::string text) {
  // A line break or tab inside a text would be taken for the end of the line or field by the
  // reading side.
  std::replace(text.begin(), text.end(), '\n', ' ');
  std::replace(text.begin(), text.end(), '\t', ' ');
  return text;
}

std::string OutcomeLine(size_t index, const CheckOutcome& solution, const CheckOutcome& wrong) {
  return std::to_string(index) + "\t" + OneField(solution.kind) + "\t" + OneField(solution.detail) + "\t" +
         (solution.defenderDeviated ? "1" : "0") + "\t" + OneField(wrong.kind) + "\t" + OneField(wrong.detail) + "\n";
}

void WriteAll(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t written = write(fd, text.data() + done, text.size() - done);
    // A failed write ends the child; its unwritten records then show up in Finish as not reported.
    if (written <= 0) _exit(3);
    done += static_cast<size_t>(written);
  }
}

constexpr const char* notPlayed = "not played";

[[noreturn]] void Work(int worker, int workers, const std::vector<PuzzleEntry>& entries,
                       const RecordCheckContext& context, uint64_t seed, int out) {
  // Every search logs its lines; the report says what matters.
  Platform::SetLogSink([](std::string_view) {});
  // Worker 1 of 4 plays entries 1, 5, 9 and so on, so no entry is played twice and neighbouring
  // puzzles go to different workers.
  for (size_t i = static_cast<size_t>(worker); i < entries.size(); i += static_cast<size_t>(workers)) {
    const CheckOutcome solution = PlaySolution(context, entries[i]);
    const CheckOutcome wrong =
        solution.opened ? PlayWrongFirstMove(context, entries[i], seed) : CheckOutcome{"", notPlayed};
    WriteAll(out, OutcomeLine(i, solution, wrong));
  }
  close(out);
  // _exit leaves without running the destructors or flushing the output buffers copied from the
  // parent.
  _exit(0);
}

// The parent's side of one child: fd is the read end of its pipe, -1 once closed, and pending
// keeps the bytes of a line that has not fully arrived.
struct Worker {
  pid_t pid = -1;
  int fd = -1;
  std::string pending;
};

class Collector {
 public:
  Collector(const std::vector<PuzzleEntry>& entries, RunLevelsSummary& summary)
      : entries(entries), summary(summary), reported(entries.size(), false) {}

  void Line(const std::string& line) {
    std::vector<std::string> fields;
    for (std::string_view field : Chess::Text::Split(line, '\t')) fields.emplace_back(field);
    fields.resize(6);
    const size_t index = Chess::Text::ParseNumber<size_t>(fields[0]).value();
    reported.at(index) = true;
    summary.played++;
    if (fields[3] == "1") summary.defenderDeviations++;
    Fail(index, fields[1], fields[2]);
    // An empty kind alone does not say whether a wrong move was played, so the detail tells the
    // two skipped cases apart. Passes and failures both count as played.
    if (fields[4].empty() && fields[5] == noWrongMove)
      summary.withoutWrongMove++;
    else if (!(fields[4].empty() && fields[5] == notPlayed))
      summary.wrongMovesPlayed++;
    Fail(index, fields[4], fields[5]);
  }

  size_t Failures() const { return failed.size(); }

  // Records a worker never reported (it died on the way) count as failures; the list is put in
  // catalogue order.
  void Finish() {
    for (size_t index = 0; index < entries.size(); index++)
      if (!reported[index]) Fail(index, "worker died", "no outcome reported");
    // Stable, so when both checks of a record failed, the solution's failure stays ahead of the
    // wrong move's.
    std::stable_sort(failed.begin(), failed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Moves the texts out of the list, so Finish must run once, after the last line.
    for (auto& [index, failure] : failed) summary.failures.push_back(std::move(failure));
  }

 private:
  void Fail(size_t index, const std::string& kind, const std::string& detail) {
    if (kind.empty()) return;
    failed.emplace_back(index, RecordFailure{RecordName(entries[index]), kind, detail});
    summary.failuresByKind[kind]++;
  }

  const std::vector<PuzzleEntry>& entries;
  RunLevelsSummary& summary;
  std::vector<bool> reported;
  std::vector<std::pair<size_t, RecordFailure>> failed;
};

}  // namespace

RunLevelsSummary RunLevels(const RunLevelsOptions& options, std::ostream& progress) {
  const auto started = std::chrono::steady_clock::now();
  GameManagerSettings settings;
  Chess::LoadAISettings(settings.aiSettings, options.assets / "ai_settings.json");
  settings.levelData = LoadLevelData(options.assets);
  const ChallengeLevels challenges = LoadChallengeLevels(options.assets);
  const std::vector<PuzzleEntry> entries = SelectedPuzzles(options, settings.levelData, challenges);
  const RecordCheckContext context{settings, challenges, options.turnLimit};

  // The tables and the random-number file are made once here, before the workers copy the process.
  Chess::Board warmUp;
  warmUp.LoadPosition(std::string(Chess::FenUtility::startFen));

  // 8 jobs for 3 records give 3 workers; no records still give 1, which finds nothing to play and
  // closes its pipe.
  const int workers = std::max(1, std::min<int>(options.jobs, static_cast<int>(entries.size())));
  progress << "run-levels: " << entries.size() << " records on " << workers << " workers\n" << std::flush;
  std::cout.flush();
  std::cerr.flush();
  std::vector<Worker> pool(workers);
  for (int w = 0; w < workers; w++) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) throw std::runtime_error("cannot create a pipe");
    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("cannot start a worker");
    if (pid == 0) {
      close(pipeEnds[0]);
      for (int earlier = 0; earlier < w; earlier++) close(pool[earlier].fd);
      Work(w, workers, entries, context, options.seed, pipeEnds[1]);
    }
    // Must happen before the next fork: a write end left open here, or copied into a later child,
    // would keep read from reporting the end of this worker's output.
    close(pipeEnds[1]);
    pool[w] = {pid, pipeEnds[0], {}};
  }

  RunLevelsSummary summary;
  Collector collector(entries, summary);
  auto lastReport = std::chrono::steady_clock::now();
  for (int open = workers; open > 0;) {
    std::vector<pollfd> polled;
    for (const Worker& worker : pool)
      if (worker.fd >= 0) polled.push_back({worker.fd, POLLIN, 0});
    // The one-second limit keeps the progress report going while no worker writes.
    if (poll(polled.data(), polled.size(), 1000) < 0) continue;
    for (Worker& worker : pool) {
      if (worker.fd < 0) continue;
      const auto ready = std::find_if(polled.begin(), polled.end(), [&](const pollfd& p) { return p.fd == worker.fd; });
      // A hang-up leads to a read as well, because the read is what finds the end of the output.
      if (ready == polled.end() || ready->revents == 0) continue;
      char buffer[4096];
      const ssize_t got = read(worker.fd, buffer, sizeof buffer);
      if (got <= 0) {
        close(worker.fd);
        worker.fd = -1;
        open--;
        continue;
      }
      worker.pending.append(buffer, static_cast<size_t>(got));
      // One read may bring several lines or stop in the middle of one; whole lines are handed on
      // and the rest waits for the next read.
      for (size_t end; (end = worker.pending.find('\n')) != std::string::npos;) {
        collector.Line(worker.pending.substr(0, end));
        worker.pending.erase(0, end + 1);
      }
    }
    const auto now = std::chrono::steady_clock::now();
    if (now - lastReport > std::chrono::seconds(5)) {
      lastReport = now;
      progress << "run-levels: " << summary.played << "/" << entries.size() << " played, " << collector.Failures()
               << " failures, " << std::chrono::duration_cast<std::chrono::seconds>(now - started).count() << " s\n"
               << std::flush;
    }
  }
  // The exit status is not looked at: a worker that died shows by the records it did not report.
  for (const Worker& worker : pool) waitpid(worker.pid, nullptr, 0);
  collector.Finish();
  summary.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  return summary;
}

void PrintRunLevelsReport(const RunLevelsSummary& summary, std::ostream& out) {
  for (const RecordFailure& failure : summary.failures)
    out << "FAIL " << failure.record << ": " << failure.kind << ": " << failure.detail << "\n";
  // Records lost with a dead worker are not in this count but are among the failures, and one
  // record can add two failures, one for each check.
  out << "records played: " << summary.played << " (wrong first moves played: " << summary.wrongMovesPlayed
      << ", records without a wrong move: " << summary.withoutWrongMove << ")\n";
  out << "defender left its stored reply in " << summary.defenderDeviations << " records\n";
  out << "failures: " << summary.failures.size() << "\n";
  for (const auto& [kind, count] : summary.failuresByKind) out << "  " << kind << ": " << count << "\n";
  char seconds[32];
  std::snprintf(seconds, sizeof seconds, "%.1f", summary.seconds);
  out << "time: " << seconds << " s\n";
}

}  // namespace Tools

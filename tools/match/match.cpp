/*
 * Plays a match between two engines and reports it. Worker threads draw game numbers from one
 * atomic counter, play them on their own pair of engine processes and add the results to a shared
 * summary under a mutex. The openings are chosen before the threads start and only read
 * afterwards; the Elo estimate and the elapsed time are filled in once all workers have joined.
 */
#include "match.h"

#include <atomic>
#include <cstdio>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "openings.h"

namespace Tools {

namespace {

// An openings file takes precedence over the book. From the book one opening is requested per pair
// of games, rounded up, so 7 games ask for 4.
std::vector<Opening> MatchOpenings(const MatchOptions& options) {
  if (!options.openings.empty()) return ReadOpenings(options.openings);
  std::ifstream in(options.book);
  if (!in) throw std::runtime_error("cannot read the book " + options.book.string());
  std::stringstream text;
  text << in.rdbuf();
  return BookOpenings(text.str(), (options.games + 1) / 2, options.bookPlies, options.seed);
}

// The format must take exactly one double; a result over 63 characters is cut off.
std::string Formatted(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// One thread's pair of engines, started again after one of them broke.
class EnginePair {
 public:
  explicit EnginePair(const MatchOptions& options) : options(options) {}
  MatchEngine& First() { return Fresh(first, options.first); }
  MatchEngine& Second() { return Fresh(second, options.second); }

 private:
  // Starts the engine on first use and replaces it once it is broken; otherwise the running
  // process is kept for the next game.
  static MatchEngine& Fresh(std::unique_ptr<MatchEngine>& engine, const EngineSetup& setup) {
    if (!engine || engine->Broken()) {
      // Destroying the old engine first lets its destructor send quit and join its reader before a
      // new process starts.
      engine.reset();
      engine = std::make_unique<MatchEngine>(setup);
    }
    return *engine;
  }

  // Held by reference, so the options must outlive the pair; RunMatch guarantees this by joining
  // its workers before it returns.
  const MatchOptions& options;
  std::unique_ptr<MatchEngine> first;
  std::unique_ptr<MatchEngine> second;
};

const char* ResultText(GameRecord::Outcome outcome) {
  switch (outcome) {
    case GameRecord::Outcome::WhiteWins: return "1-0";
    case GameRecord::Outcome::BlackWins: return "0-1";
    case GameRecord::Outcome::Draw: return "1/2-1/2";
  }
  return "*";
}

}  // namespace

MatchSummary RunMatch(const MatchOptions& options, std::ostream& progress) {
  const auto started = std::chrono::steady_clock::now();
  const std::vector<Opening> openings = MatchOpenings(options);
  if (openings.empty()) throw std::runtime_error("no openings to play");
  MatchSummary summary;
  // Counts the openings the match has use for, not those on offer: 200 games with 500 openings
  // give 100.
  summary.openings = static_cast<int>(std::min<size_t>(openings.size(), (options.games + 1) / 2));
  std::mutex mutex;
  std::atomic<int> next{0};
  int finished = 0;

  const auto work = [&] {
    EnginePair engines(options);
    // The atomic increment gives every game number to one worker, so a worker with short games
    // simply takes more of them.
    for (int game = next++; game < options.games; game = next++) {
      // Games 2k and 2k + 1 share an opening, and the list starts over when it runs out: with 3
      // openings, games 6 and 7 use opening 0 again.
      const Opening& opening = openings[(game / 2) % openings.size()];
      const bool firstIsWhite = game % 2 == 0;
      GameRecord record;
      try {
        MatchEngine& first = engines.First();
        MatchEngine& second = engines.Second();
        record = firstIsWhite ? PlayGame(first, second, opening, options.clock)
                              : PlayGame(second, first, opening, options.clock);
      } catch (const std::runtime_error& error) {
        // An engine that cannot be started (again) ends this worker; the games it leaves are not played.
        std::lock_guard lock(mutex);
        // The exception does not tell which engine failed, so the name stays empty. The game
        // enters neither the score nor the reasons, which is why fewer games than requested can be
        // reported.
        summary.faults.push_back({"", "protocol error", error.what()});
        return;
      }

      // Taken after the game is over, so games run in parallel. It also covers the progress
      // output, which keeps lines whole and the printed totals consistent.
      std::lock_guard lock(mutex);
      const bool draw = record.outcome == GameRecord::Outcome::Draw;
      const bool whiteWon = record.outcome == GameRecord::Outcome::WhiteWins;
      if (draw)
        summary.draws++;
      else if (whiteWon == firstIsWhite)
        summary.wins++;
      else
        summary.losses++;
      summary.reasons[record.reason]++;
      summary.faults.insert(summary.faults.end(), record.faults.begin(), record.faults.end());
      finished++;
      progress << "game " << game + 1 << " (" << finished << "/" << options.games << "): "
               << (firstIsWhite ? options.first.name : options.second.name) << " - "
               << (firstIsWhite ? options.second.name : options.first.name)
               << " " << ResultText(record.outcome) << " (" << record.reason << ", " << record.moves.size()
               << " plies); score " << summary.wins << "-" << summary.losses << "-" << summary.draws << "\n"
               << std::flush;
    }
  };
  std::vector<std::thread> threads;
  for (int t = 0; t < std::max(1, options.concurrency); t++) threads.emplace_back(work);
  // After the joins nothing else writes to the summary, so it is read below without the mutex.
  for (std::thread& thread : threads) thread.join();

  summary.elo = EstimateElo(summary.wins, summary.draws, summary.losses);
  summary.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  return summary;
}

void PrintMatchReport(const MatchOptions& options, const MatchSummary& summary, std::ostream& out) {
  // Summed from the results instead of taken from options.games, because a worker that ended early
  // leaves games unplayed.
  const int games = summary.wins + summary.draws + summary.losses;
  out << options.first.name << " vs " << options.second.name << ": " << games << " games from " << summary.openings
      << " openings at " << options.clock.baseMillis << "+" << options.clock.incrementMillis << " ms\n";
  out << "score of " << options.first.name << ": " << summary.wins << " wins, " << summary.losses << " losses, "
      << summary.draws << " draws (" << Formatted("%.1f", 100 * summary.elo.score) << "%)\n";
  out << "Elo difference: " << Formatted("%+.1f", summary.elo.elo) << " (95%: " << Formatted("%+.1f", summary.elo.lower)
      << " to " << Formatted("%+.1f", summary.elo.upper) << ")\n";
  out << "game ends:";
  for (const auto& [reason, count] : summary.reasons) out << " " << reason << " " << count << ";";
  out << "\n";
  std::map<std::string, int> faultsByKind;
  for (const EngineFault& fault : summary.faults) faultsByKind[fault.kind]++;
  // Indexing the map yields 0 for a kind that did not occur, so all three counts are printed.
  out << "illegal moves: " << faultsByKind["illegal move"] << ", time losses: " << faultsByKind["time loss"]
      << ", protocol errors: " << faultsByKind["protocol error"] << "\n";
  for (const EngineFault& fault : summary.faults) out << "  " << fault.engine << ": " << fault.kind << ": " << fault.detail << "\n";
  out << "time: " << Formatted("%.1f", summary.seconds) << " s\n";
}

}  // namespace Tools

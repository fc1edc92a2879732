/*
 * Entry point of zelvar-tools: main takes the first argument as the command and hands the rest to
 * the function for it. For import-problems, make-book, run-levels and match, the options are
 * parsed here over preset defaults and the filled struct is passed to the function in Tools that
 * does the work. The solve, tag, rate and book commands receive their arguments unparsed.
 * Misunderstood arguments end in the usage text and status 2, and a standard exception that
 * reaches main ends in status 1.
 */
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "book_command.h"
#include "import_problems.h"
#include "make_book.h"
#include "rate_catalogue.h"
#include "chess/text.h"
#include "match.h"
#include "platform/core/assets_folder.h"
#include "run_levels.h"
#include "solve_command.h"
#include "tag_catalogue.h"

namespace {

// Returns the exit status as well as printing, so callers can write return Usage() wherever
// arguments are refused.
int Usage() {
  std::cerr << "usage: zelvar-tools import-problems [--sources DIR] [--assets DIR] [--referee ENGINE]\n"
               "                                    [--jobs N] [--days N] [--budget NODES]\n"
               "       zelvar-tools make-book [--out FILE] [--pgn FILE] [--referee ENGINE] [--jobs N]\n"
               "                              [--games N] [--threshold N]\n"
               "       zelvar-tools run-levels [--assets DIR] [--jobs N] [--seed N] [--sample N]\n"
               "                               [--only levels|challenges]\n"
               "       zelvar-tools match --engine1 PATH --engine2 PATH [--name1 NAME] [--name2 NAME]\n"
               "                          [--option1 NAME=VALUE]... [--option2 NAME=VALUE]... [--games N]\n"
               "                          [--time MS] [--inc MS] [--margin MS] [--concurrency N]\n"
               "                          [--openings FILE] [--book FILE] [--plies N] [--seed N]\n"
               "       zelvar-tools book show [--book FILE] [FEN | MOVE...]\n"
               "       zelvar-tools book check [--book FILE]\n"
               "       zelvar-tools solve FEN [N]\n"
               "       zelvar-tools tag [--assets DIR] [--check]\n"
               "       zelvar-tools rate [--assets DIR] [--check]\n";
  return 2;
}

// hardware_concurrency may return 0 when the count is unknown; the floor of 1 keeps at least one
// worker.
int Jobs() { return static_cast<int>(std::max(1u, std::thread::hardware_concurrency())); }

// Reads "--name value" pairs; `take` says whether it knew the name and value. False for a name
// without a value or one `take` does not know.
bool ReadOptions(const std::vector<std::string>& arguments,
                 const std::function<bool(const std::string& name, const std::string& value)>& take) {
  // An odd count means some name lacks its value, so it is refused before take has changed
  // anything.
  if (arguments.size() % 2 != 0) return false;
  for (size_t i = 0; i < arguments.size(); i += 2)
    if (!take(arguments[i], arguments[i + 1])) return false;
  return true;
}

// Options are applied in order over the defaults, so the last of a repeated option wins. The
// import starts only after the whole list has been read, so a bad option at the end still stops it
// before any work is done.
int ImportProblems(const std::vector<std::string>& arguments) {
  Tools::ImportOptions options;
  options.assets = Platform::AssetsFolder();
  options.jobs = Jobs();
  for (size_t i = 0; i < arguments.size(); i += 2) {
    if (i + 1 >= arguments.size()) return Usage();
    const std::string& name = arguments[i];
    const std::string& value = arguments[i + 1];
    if (name == "--sources") options.sources = value;
    else if (name == "--assets") options.assets = value;
    else if (name == "--referee") options.referee = value;
    else if (name == "--jobs") options.jobs = std::max(1, Chess::Text::ParseNumber<int>(value).value_or(1));
    else if (name == "--days") options.challengeDays = std::max(1, Chess::Text::ParseNumber<int>(value).value_or(1));
    else if (name == "--budget") options.nodeBudget = Chess::Text::ParseNumber<uint64_t>(value).value_or(options.nodeBudget);
    else return Usage();
  }
  return Tools::ImportProblems(options);
}

// Reads its pairs the way ImportProblems does. The self-play settings sit in a nested struct, so
// --jobs and --games go to selfPlay while --threshold belongs to the book itself.
int MakeBook(const std::vector<std::string>& arguments) {
  Tools::MakeBookOptions options;
  // The default output is the book in the assets folder, the same path Match reads by default, so
  // a run without --out replaces the book that matches then use.
  options.out = Platform::AssetsFolder() / "book" / "opening_book.txt";
  options.selfPlay.processes = Jobs();
  for (size_t i = 0; i < arguments.size(); i += 2) {
    if (i + 1 >= arguments.size()) return Usage();
    const std::string& name = arguments[i];
    const std::string& value = arguments[i + 1];
    if (name == "--out") options.out = value;
    else if (name == "--pgn") options.pgn = value;
    else if (name == "--referee") options.referee = value;
    else if (name == "--jobs") options.selfPlay.processes = std::max(1, Chess::Text::ParseNumber<int>(value).value_or(1));
    else if (name == "--games") options.selfPlay.games = std::max(1, Chess::Text::ParseNumber<int>(value).value_or(1));
    else if (name == "--threshold") options.minTimesPlayed = std::max(1, Chess::Text::ParseNumber<int>(value).value_or(1));
    else return Usage();
  }
  return Tools::MakeBook(options);
}

// The status tells a script whether the run was clean: 0 without failures, 1 with at least one.
// Progress goes to standard error and the report to standard output, so the report can be
// redirected on its own.
int RunLevels(const std::vector<std::string>& arguments) {
  Tools::RunLevelsOptions options;
  options.assets = Platform::AssetsFolder();
  options.jobs = Jobs();
  const bool understood = ReadOptions(arguments, [&](const std::string& name, const std::string& value) {
    if (name == "--assets") options.assets = value;
    else if (name == "--jobs") options.jobs = std::max(1, std::atoi(value.c_str()));
    else if (name == "--seed") options.seed = std::strtoull(value.c_str(), nullptr, 10);
    else if (name == "--sample") options.sample = std::max(0, std::atoi(value.c_str()));
    else if (name == "--only" && (value == "levels" || value == "challenges")) {
      // Both flags are set from the one value, so choosing one kind switches the other off. Any
      // value but these two fails the condition above and ends in the usage text.
      options.levels = value == "levels";
      options.challenges = value == "challenges";
    } else return false;
    return true;
  });
  if (!understood) return Usage();
  const Tools::RunLevelsSummary summary = Tools::RunLevels(options, std::cerr);
  Tools::PrintRunLevelsReport(summary, std::cout);
  return summary.failures.empty() ? 0 : 1;
}

// "Skill Level=3" as a UCI option name and its value.
bool AddOption(Tools::EngineSetup& engine, const std::string& assignment) {
  // Splits at the first equals sign, so the value may contain more of them: "A=b=c" gives the name
  // A and the value b=c. Option names may contain spaces.
  const size_t equals = assignment.find('=');
  if (equals == std::string::npos) return false;
  engine.options.emplace_back(assignment.substr(0, equals), assignment.substr(equals + 1));
  return true;
}

// Both engine paths are required, while names, clock, openings and the rest have defaults. As in
// RunLevels, progress and report go to separate streams, and the status is 1 when the summary
// lists any fault.
int Match(const std::vector<std::string>& arguments) {
  Tools::MatchOptions options;
  options.book = Platform::AssetsFolder() / "book" / "opening_book.txt";
  // Each game involves two engines, so the default is half the hardware threads: 8 threads give 4
  // games at once, and a single thread still gives 1.
  options.concurrency = std::max(1, Jobs() / 2);
  const bool understood = ReadOptions(arguments, [&](const std::string& name, const std::string& value) {
    // Converted for every option, though only the numeric ones use it; for a path or a name the
    // result is ignored. Unreadable text counts as 0, so "--games x" plays 1 game and "--inc x"
    // means no increment.
    const int number = std::atoi(value.c_str());
    if (name == "--engine1") options.first.executable = value;
    else if (name == "--engine2") options.second.executable = value;
    else if (name == "--name1") options.first.name = value;
    else if (name == "--name2") options.second.name = value;
    else if (name == "--option1") return AddOption(options.first, value);
    else if (name == "--option2") return AddOption(options.second, value);
    else if (name == "--games") options.games = std::max(1, number);
    else if (name == "--time") options.clock.baseMillis = std::max(1, number);
    else if (name == "--inc") options.clock.incrementMillis = std::max(0, number);
    else if (name == "--margin") options.clock.marginMillis = std::max(0, number);
    else if (name == "--concurrency") options.concurrency = std::max(1, number);
    else if (name == "--openings") options.openings = value;
    else if (name == "--book") options.book = value;
    else if (name == "--plies") options.bookPlies = std::max(0, number);
    else if (name == "--seed") options.seed = std::strtoull(value.c_str(), nullptr, 10);
    else return false;
    return true;
  });
  if (!understood) return Usage();
  if (options.first.executable.empty() || options.second.executable.empty()) return Usage();
  // This must come before the comparison of names, because two unnamed engines may share a file
  // name: old/engine and new/engine both become "engine", then "engine (1)" and "engine (2)".
  for (Tools::EngineSetup* engine : {&options.first, &options.second})
    if (engine->name.empty()) engine->name = std::filesystem::path(engine->executable).filename().string();
  if (options.first.name == options.second.name) {
    options.first.name += " (1)";
    options.second.name += " (2)";
  }
  const Tools::MatchSummary summary = Tools::RunMatch(options, std::cerr);
  Tools::PrintMatchReport(options, summary, std::cout);
  return summary.faults.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  // Must come first: argv[1] and the range starting at argv + 2 are valid only when a command was
  // given. With a command alone, the range is empty.
  if (argc < 2) return Usage();
  const std::string command = argv[1];
  const std::vector<std::string> arguments(argv + 2, argv + argc);
  try {
    if (command == "import-problems") return ImportProblems(arguments);
    if (command == "make-book") return MakeBook(arguments);
    if (command == "run-levels") return RunLevels(arguments);
    if (command == "match") return Match(arguments);
    // Its status is returned as it stands, since SolveCommand prints its own reason for a refusal;
    // the general usage text would bury it.
    if (command == "solve") return Tools::SolveCommand(arguments, std::cout, std::cerr);
    if (command == "tag" || command == "rate") {
      // Both commands have the same signature, so one pointer serves for either. They take a count
      // and a pointer instead of a vector.
      const auto run = command == "tag" ? Tools::TagCommand : Tools::RateCommand;
      const int status = run(static_cast<int>(arguments.size()), arguments.data());
      // A status of 2 means the arguments were refused, and the usage text is printed here on the
      // command's behalf.
      return status == 2 ? Usage() : status;
    }
    if (command == "book") {
      const int status = Tools::BookCommand(arguments, std::cout, std::cerr);
      return status == 2 ? Usage() : status;
    }
  } catch (const std::exception& error) {
    std::cerr << command << ": " << error.what() << "\n";
    return 1;
  }
  // Reached only when no command matched.
  return Usage();
}

#include <algorithm>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "import_problems.h"
#include "make_book.h"
#include "chess/text.h"
#include "platform/core/assets_folder.h"

namespace {

int Usage() {
  std::cerr << "usage: zelvar-tools import-problems [--sources DIR] [--assets DIR] [--referee ENGINE]\n"
               "                                    [--jobs N] [--days N] [--budget NODES]\n"
               "       zelvar-tools make-book [--out FILE] [--pgn FILE] [--referee ENGINE] [--jobs N]\n"
               "                              [--games N] [--threshold N]\n";
  return 2;
}

int Jobs() { return static_cast<int>(std::max(1u, std::thread::hardware_concurrency())); }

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

int MakeBook(const std::vector<std::string>& arguments) {
  Tools::MakeBookOptions options;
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

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  const std::string command = argv[1];
  const std::vector<std::string> arguments(argv + 2, argv + argc);
  try {
    if (command == "import-problems") return ImportProblems(arguments);
    if (command == "make-book") return MakeBook(arguments);
  } catch (const std::exception& error) {
    std::cerr << command << ": " << error.what() << "\n";
    return 1;
  }
  return Usage();
}

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string>
#include <thread>

#include "import_problems.h"
#include "puzzle/catalogue/assets_folder.h"

namespace {

int Usage() {
  std::cerr << "usage: zelvar-tools import-problems [--sources DIR] [--assets DIR] [--referee ENGINE]\n"
               "                                    [--jobs N] [--days N] [--budget NODES]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || std::string(argv[1]) != "import-problems") return Usage();
  Tools::ImportOptions options;
  options.assets = Chess::Game::AssetsFolder();
  options.jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  for (int i = 2; i < argc; i += 2) {
    if (i + 1 >= argc) return Usage();
    const std::string name = argv[i], value = argv[i + 1];
    if (name == "--sources") options.sources = value;
    else if (name == "--assets") options.assets = value;
    else if (name == "--referee") options.referee = value;
    else if (name == "--jobs") options.jobs = std::max(1, std::atoi(value.c_str()));
    else if (name == "--days") options.challengeDays = std::max(1, std::atoi(value.c_str()));
    else if (name == "--budget") options.nodeBudget = std::strtoull(value.c_str(), nullptr, 10);
    else return Usage();
  }
  try {
    return Tools::ImportProblems(options);
  } catch (const std::exception& error) {
    std::cerr << "import-problems: " << error.what() << "\n";
    return 1;
  }
}

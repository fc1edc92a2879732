#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

// The boards create the random-number file on first use: a benchmark run keeps it in a folder
// of its own, as the tests do, and never touches a player's data folder.
int main(int argc, char** argv) {
  std::string folder = (std::filesystem::temp_directory_path() / "zelvar-bench-XXXXXX").string();
  if (mkdtemp(folder.data()) == nullptr) return 1;
  setenv("ZELVAR_DATA_DIR", folder.c_str(), 1);

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  return 0;
}
